#pragma once
// The rating sheet: five stars lead to the game's page in the store, fewer to a letter to
// support.

#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "player/StarsEvent.h"

class FBButtonsEvent : public lp::Component {
 public:
    lp::Ref<SliderPanel> _letterOfSupportSwiperWrapper;
    lp::Ref<lp::GameObject> _letterOfSupportBtnBurger;
    lp::Ref<StarsEvent> _stars;
    lp::Ref<SliderPanel> _feedbackSwiperWrapper;
    lp::Ref<lp::GameObject> _feedbackBtnBurger;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;

    // The send button of the rating.
    void OpenLetterOfSupportPanel();
    void ClosePanel();
    void SuccessfulCompletionQuest();
};
