#pragma once
// The account sheet of a player with a stored e-mail: shows the e-mail once per opening and
// leaves the account (the wipe), after which the bonus sheet offers a way back in.

#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/Button.h"

class AccountButtonsEvent : public lp::Component {
 public:
    lp::Ref<SliderPanel> _accountSwiperWrapper;
    lp::Ref<lp::GameObject> _accountBtnBurger;
    lp::Ref<SliderPanel> _bonusSwiperWrapper;
    lp::Ref<lp::GameObject> _bonusBtnBurger;
    lp::Ref<lp::Button> _btnExit;
    lp::Ref<lp::GameObject> _labelEmail;
    bool _isRender = false;

    // The label shows the stored e-mail.
    void RenderLabelEmail();
    void OpenBonusPanel();
    // The leave button: the wipe, then the bonus sheet (also when the wipe failed).
    lp::Task<void> ExitFromAccount();

    void Start() override;
    void FixedUpdate() override;
};
