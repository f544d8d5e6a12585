#pragma once
// The menu sheet and its entries: the account (the account sheet with a stored e-mail, else the
// bonus sheet), the language, the rating, the privacy policy, support, the exit. The device's
// back, home and menu keys open the exit sheet.

#include <string>

#include "core/IFooterActivityBlock.h"
#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class Menu : public lp::Component {
 public:
    lp::Ref<SliderPanel> _menuSwiperWrapper;
    lp::Ref<lp::GameObject> _menuBtnBurger;
    lp::Ref<lp::GameObject> _menuBtnClose;
    lp::Ref<SliderPanel> _accountSwiperWrapper;
    lp::Ref<lp::GameObject> _accountBtnBurger;
    lp::Ref<SliderPanel> _langSwiperWrapper;
    lp::Ref<lp::GameObject> _langBtnBurger;
    lp::Ref<SliderPanel> _bonusSwiperWrapper;
    lp::Ref<lp::GameObject> _bonusBtnBurger;
    lp::Ref<SliderPanel> _feedbackSwiperWrapper;
    lp::Ref<lp::GameObject> _feedbackBtnBurger;
    lp::Ref<SliderPanel> _exitingTheGameSwiperWrapper;
    lp::Ref<lp::GameObject> _exitingTheGameBtnBurger;
    lp::Ref<RegVizitSceneMenuG> _regVizitSceneMenuG;
    // The home screen's footer; may be absent.
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    std::string _urlPrivacyPolicyDocument;
    std::string _urlSupprt;

    void OpenMenuList();
    void OpenAccountPanel();
    void OpenLangPanel();
    void OpenFeedbackPanel();
    void OpenPrivacyPolicyDocument();
    void SendEmailToSupport();
    void OpenExitingTheGamePanel();

    void FixedUpdate() override;
    void Update() override;
};
