/*
 * Opens the sheets behind the menu's entries, each together with its burger button, and closes the
 * menu sheet on the way. The two link entries leave the sheets alone and hand an address to the
 * device. FixedUpdate then keeps the buttons in step with the sheets, however those were closed.
 */
#include "player/Menu.h"

#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "player/MenuSheetKit.h"

void Menu::OpenMenuList() {
    // The footer closes the other panels before the menu opens; a scene without a footer skips
    // this.
    if (_footerActivityBlock) _footerActivityBlock->CloseAllPanelOtherScene();
    if (_menuSwiperWrapper) _menuSwiperWrapper->OpenPanel();
}

void Menu::OpenAccountPanel() {
    // The e-mail is read from storage at each press, so the choice follows a change of account
    // without any state kept here.
    if (!menukit::StoredEmail().empty()) {
        menukit::OpenSheet(_accountSwiperWrapper, _accountBtnBurger);
    } else {
        menukit::OpenSheet(_bonusSwiperWrapper, _bonusBtnBurger);
    }
    if (_menuSwiperWrapper) _menuSwiperWrapper->ClosePanel();
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_account();
}

void Menu::OpenLangPanel() {
    menukit::OpenSheet(_langSwiperWrapper, _langBtnBurger);
    if (_menuSwiperWrapper) _menuSwiperWrapper->ClosePanel();
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_language();
}

void Menu::OpenFeedbackPanel() {
    menukit::OpenSheet(_feedbackSwiperWrapper, _feedbackBtnBurger);
    if (_menuSwiperWrapper) _menuSwiperWrapper->ClosePanel();
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_feedback();
}

void Menu::OpenPrivacyPolicyDocument() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_security();
    // An empty address skips only the opening; the visit call above has already been made.
    if (!_urlPrivacyPolicyDocument.empty()) lp::Services::Device().OpenURL(_urlPrivacyPolicyDocument);
}

void Menu::SendEmailToSupport() {
    if (_regVizitSceneMenuG) _regVizitSceneMenuG->scene_menu_support();
    if (!_urlSupprt.empty()) lp::Services::Device().OpenURL(_urlSupprt);
}

void Menu::OpenExitingTheGamePanel() {
    if (_menuSwiperWrapper) _menuSwiperWrapper->ClosePanel();
    menukit::OpenSheet(_exitingTheGameSwiperWrapper, _exitingTheGameBtnBurger);
}

void Menu::FixedUpdate() {
    // Read once for both buttons, so exactly one of them is meant to show: with the menu open the
    // close button appears and the burger goes.
    const bool menuOpen = menukit::IsOpen(_menuSwiperWrapper);
    menukit::Show(_menuBtnBurger, !menuOpen);
    menukit::Show(_menuBtnClose, menuOpen);
    // These calls only hide a button left over from a closed sheet; showing it is the work of
    // OpenSheet.
    menukit::HideBurgerWhileClosed(_accountSwiperWrapper, _accountBtnBurger);
    menukit::HideBurgerWhileClosed(_langSwiperWrapper, _langBtnBurger);
    menukit::HideBurgerWhileClosed(_feedbackSwiperWrapper, _feedbackBtnBurger);
    menukit::HideBurgerWhileClosed(_exitingTheGameSwiperWrapper, _exitingTheGameBtnBurger);
}

// Unlike OpenExitingTheGamePanel, the keys leave the menu sheet as it is.
void Menu::Update() {
    // Escape is the back key of the desktop; an open sheet ignores the repeated opening.
    if (lp::Input::GetKeyDown(lp::DeviceKey::Back) || lp::Input::GetKeyDown(lp::DeviceKey::Home) ||
        lp::Input::GetKeyDown(lp::DeviceKey::Menu))
        menukit::OpenSheet(_exitingTheGameSwiperWrapper, _exitingTheGameBtnBurger);
}
