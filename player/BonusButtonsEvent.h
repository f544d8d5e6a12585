#pragma once
// The bonus sheet: invites a player without an e-mail to register for the bonus diamonds, and
// leads to the registration and login sheets or into a guest game.

#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class BonusButtonsEvent : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _gameObjectBonusSwiper;
    lp::Ref<SliderPanel> _bonusSwiperWrapper;
    lp::Ref<lp::GameObject> _bonusBtnBurger;
    lp::Ref<SliderPanel> _registrationSwiperWrapper;
    lp::Ref<lp::GameObject> _registrationBtnBurger;
    lp::Ref<SliderPanel> _enterToGameSwiperWrapper;
    lp::Ref<lp::GameObject> _enterToGameBtnBurger;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;

    void CloseBonusPanel();
    void OpenRegistrationPanel();
    void OpenEnterToGamePanel();
    void PlayAsAGuest();

    void FixedUpdate() override;
};
