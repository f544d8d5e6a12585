#pragma once
// The exit sheet: the assets go to the server a last time, then the application quits.

#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

class EGButtonsEvent : public lp::Component {
 public:
    lp::Ref<SliderPanel> _exitingTheGameSwiperWrapper;
    lp::Ref<lp::GameObject> _exitingTheGameBtnBurger;

    // Quits whatever the push's outcome; without a bound account nothing is sent.
    lp::Task<void> Exit();
    void CloseModal();
};
