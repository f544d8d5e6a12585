/*
 * Assembles the whole menu from code: nine sliding sheets on one canvas, the buttons and inputs in
 * them, and the components that react to them. BuildForHome finds or makes the header's open/close
 * pair and passes it to Build, which works in passes: first the empty sheets, then their event
 * components, then the contents and the links between sheets. That order matters because sheets
 * point at each other's panels and share components such as the visit recorder and the account
 * events. Once built, control runs through listeners only: a press or a text change tests a Ref
 * and then calls a component's method or moves a SliderPanel.
 */
#include "player/MenuSheets.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/ClientSettings.h"
#include "core/HomePanelRegistry.h"
#include "core/IFooterActivityBlock.h"
#include "core/LocalizeStringEvent.h"
#include "core/RegVizitComponents.h"
#include "core/SelectLanguage.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/AccountButtonsEvent.h"
#include "player/AccountInputName.h"
#include "player/BonusButtonsEvent.h"
#include "player/ChangesStateMainButton.h"
#include "player/DataActivePlayerInPanel.h"
#include "player/DiamondCount.h"
#include "player/EGButtonsEvent.h"
#include "player/EnterToGameEvents.h"
#include "player/FBButtonsEvent.h"
#include "player/LSButtonsEvent.h"
#include "player/Menu.h"
#include "player/MenuSheetKit.h"
#include "player/ReadInputPlayer.h"
#include "player/RegistrationPanelEvents.h"
#include "player/SocialBlock.h"
#include "player/StarsEvent.h"

namespace MenuSheets {
namespace {

using menukit::kMenuTable;

constexpr lp::Color kSheetBack = lp::Color::FromRgb(0x2B3342);
constexpr lp::Color kErrorBack = lp::Color::FromRgb(0x4A2430);
constexpr lp::Color kLeave = lp::Color::FromRgb(0xC94B4B);
// Widths are measured against the 1080-wide body, so 860 leaves 110 on either side. Heights must
// stay under the 150 step of Row: a 120-high button leaves 30 between two neighbours.
constexpr lp::Vector2 kWide{860, 120};
constexpr lp::Vector2 kInput{860, 110};
constexpr lp::Vector2 kError{860, 70};

// Plain pointers to the parts of one sheet, used while the menu is being built. Listeners outlive
// the build, so they capture an lp::Ref of what they need and not this struct.
struct Sheet {
    lp::GameObject* root = nullptr;
    SliderPanel* panel = nullptr;
    lp::GameObject* body = nullptr;
    lp::GameObject* burger = nullptr;
};

// A sheet over the lower part of the screen, `height` pixels tall, with its backdrop and its
// close button; it starts closed, below the screen.
Sheet MakeSheet(lp::GameObject* canvas, const std::string& name, float height) {
    // The backdrop is a sibling of the sheet's root, not a child, so it stays in place while the
    // root slides. It gets its full-screen size from Stretch, hence the zero size here.
    lp::GameObject* backdrop =
        uikit::Image(name + "Bg", canvas, {0.5f, 0.5f}, {0, 0}, lp::Color{0, 0, 0, 0})->gameObject();
    backdrop->GetComponent<lp::RectTransform>()->Stretch();
    backdrop->SetActive(false);

    // The root holds the SliderPanel and is stretched over the canvas; the visible part is only
    // the body made below.
    lp::GameObject* root = lp::GameObject::Create(name, canvas);
    auto* rect = root->AddComponent<lp::RectTransform>();
    rect->Stretch();
    auto* panel = root->AddComponent<SliderPanel>();
    // The panel moves the root's own rect and is given the backdrop that belongs to it. Each sheet
    // has its own backdrop, so closing one sheet does not touch another's.
    panel->_panel = rect;
    panel->_black_bg = backdrop;
    // Being closed is a matter of position: the root stays active below the screen, so components
    // added to it are not switched off while the sheet is closed.
    root->transform().SetPosition({0, SliderPanel::kClosedWorldY, 0});

    // Anchored to the bottom edge and raised by half its height, so that the lower edge meets the
    // bottom of the root: a 1200-high body has its centre at 600.
    lp::Image* body = uikit::Image("Body", root, {0.5f, 0}, {1080, height}, kSheetBack, {0, height / 2});
    // The close picture brings its own ground: drawn untinted, as the header's close button.
    lp::GameObject* burger =
        uikit::Image("BtnBurger", body->gameObject(), {0.92f, 1}, {110, 110}, lp::Color::white(), {0, -70})
            ->gameObject();
    burger->GetComponent<lp::Image>()->SetSprite(kCloseIcon);
    burger->AddComponent<lp::Button>();
    // The burger starts hidden to match the closed panel. Whoever opens a sheet has to show it as
    // well, as menukit::OpenSheet does, or the open sheet has no visible close button.
    burger->SetActive(false);
    return {root, panel, body->gameObject(), burger};
}

// An object without a Button is skipped silently and the action is dropped, so add the Button
// before calling this. Listeners are added, not replaced: a second call on the same button makes
// both actions run.
void OnClick(lp::GameObject* button, std::function<void()> action) {
    if (auto* control = button->GetComponent<lp::Button>()) control->onClick.AddListener(std::move(action));
}

// A line of the sheet, `row` lines below its title.
lp::Vector2 Row(float height, int row) { return {0, height / 2 - 200 - static_cast<float>(row) * 150}; }

// The title's centre lies 80 below the body's top edge, which is 120 above row 0 for any height.
LocalizeStringEvent* Title(const Sheet& sheet, float height, const std::string& key) {
    return uikit::LocalizedText("Title", sheet.body, {0.5f, 0.5f}, {820, 110}, kMenuTable, key, 52,
                                uikit::kLightText, {0, height / 2 - 80});
}

// Places a full-width button on a row and returns its object, so that callers can hang pictures on
// it or hand it to a component. The action is fixed here; more can be added to the button's
// onClick later.
lp::GameObject* ButtonAt(const Sheet& sheet, float height, int row, const std::string& name,
                         const std::string& key, std::function<void()> action,
                         lp::Color color = uikit::kButton) {
    return uikit::LocalizedButton(name, sheet.body, {0.5f, 0.5f}, kWide, kMenuTable, key, std::move(action),
                                  color, Row(height, row));
}

lp::InputField* InputAt(const Sheet& sheet, float height, int row, const std::string& name,
                        const std::string& placeholder, bool password = false) {
    lp::InputField* field =
        uikit::InputBox(name, sheet.body, {0.5f, 0.5f}, kInput, kMenuTable, placeholder, password);
    // InputBox takes no position, so the row is applied afterwards through the field's rect.
    field->gameObject()->GetComponent<lp::RectTransform>()->SetAnchoredPosition(Row(height, row));
    return field;
}

// A hidden error block just under an input, with its localized "Text".
lp::GameObject* ErrorUnder(const Sheet& sheet, float height, int row, const std::string& name,
                           const std::string& key) {
    // Uses the row of the input it belongs to, not the next one: for row 0 of a 1200-high sheet
    // the input is at 400 and the block at 315.
    lp::Vector2 at = Row(height, row);
    at.y -= 85;
    lp::GameObject* block =
        uikit::Image(name, sheet.body, {0.5f, 0.5f}, kError, kErrorBack, at)->gameObject();
    // The block lies close to the inputs, so it must not take touches meant for them.
    block->GetComponent<lp::Image>()->SetRaycastTarget(false);
    uikit::LocalizedText("Text", block, {0.5f, 0.5f}, kError, kMenuTable, key, 32, uikit::kErrorText);
    block->SetActive(false);
    return block;
}

// Works only on a block made by ErrorUnder, since it finds the label by the child name "Text" and
// uses the result unchecked. Rename the child in both places or not at all.
LocalizeStringEvent* ErrorText(lp::GameObject* block) {
    return block->Find("Text")->GetComponent<LocalizeStringEvent>();
}

// Turns a plain method into a click action. The Ref is tested at each press, not when the action
// is made, so a press does nothing once the Ref no longer holds a component.
template <class C>
std::function<void()> Call(C* component, void (C::*method)()) {
    return [target = lp::Ref<C>(component), method] {
        if (target) (target.get()->*method)();
    };
}

// The counterpart of Call for methods that return a task. Calling such a method only yields the
// task, so it is handed to the component's own StartRoutine to be run; each press makes a new one.
template <class C>
std::function<void()> Start(C* component, lp::Task<void> (C::*method)()) {
    return [target = lp::Ref<C>(component), method] {
        if (C* host = target.get()) host->StartRoutine((host->*method)());
    };
}

// Sends the field's text to a setter on each change. Nothing is sent at the time of wiring, so
// until the first edit the component keeps whatever value it started with.
template <class C>
void Typed(lp::InputField* field, C* component, void (C::*method)(const std::string&)) {
    field->onValueChanged.AddListener([target = lp::Ref<C>(component), method](const std::string& text) {
        if (target) (target.get()->*method)(text);
    });
}

// All the sheets together, so that a fill function can reach the panels and burgers of the sheets
// it leads to. It has to be complete before the first fill that takes it.
struct Sheets {
    Sheet menu, account, bonus, registration, login, language, feedback, letter, exit;
};

// The entries lead to other sheets only through Menu's methods; Build gives Menu the panels later,
// which is soon enough because the methods run on a press.
void FillMenu(const Sheet& s, Menu* menu, float height, RegVizitSceneMenuG* visits) {
    Title(s, height, "menu_title");
    ButtonAt(s, height, 0, "AccountButton", "menu_account", Call(menu, &Menu::OpenAccountPanel));
    ButtonAt(s, height, 1, "LanguageButton", "menu_language", Call(menu, &Menu::OpenLangPanel));
    ButtonAt(s, height, 2, "FeedbackButton", "menu_feedback", Call(menu, &Menu::OpenFeedbackPanel));
    ButtonAt(s, height, 3, "PrivacyButton", "menu_privacy", Call(menu, &Menu::OpenPrivacyPolicyDocument));
    ButtonAt(s, height, 4, "SupportButton", "menu_support", Call(menu, &Menu::SendEmailToSupport));
    auto* social = s.body->AddComponent<SocialBlock>();
    lp::GameObject* vk =
        ButtonAt(s, height, 5, "CommunityButton", "menu_community", Call(social, &SocialBlock::OpenVK));
    ButtonAt(s, height, 6, "ExitButton", "menu_exit", Call(menu, &Menu::OpenExitingTheGamePanel), kLeave);
    // The button's action needs the component and the component needs the button, so the component
    // is added first and receives the button here.
    social->_btnVk = vk;
    social->_regVizitSceneMenuG = visits;
    social->_urlGroupVk = ClientSettings::Get().CommunityUrl;
    // The menu's close button is the header's; this sheet has no burger object of its own.
    lp::Ref<SliderPanel> sheet(s.panel);
    // MakeSheet still made a burger for this sheet. It stays inactive here and is not passed to
    // Menu, whose open and close buttons are the header's pair, so this listener closes the panel
    // alone.
    OnClick(s.burger, [sheet] {
        if (sheet) sheet->ClosePanel();
    });
}

// Builds the account sheet and links it to the bonus sheet, whose panel and burger
// AccountButtonsEvent also receives. Saving the nickname is a separate component that sits on the
// input itself.
void FillAccount(const Sheet& s, float height, AccountButtonsEvent* account, const Sheet& bonus) {
    Title(s, height, "account_title");
    lp::Text* email =
        uikit::Text("EmailLabel", s.body, {0.5f, 0.5f}, kWide, "", 40, uikit::kMutedText, Row(height, 0));
    uikit::LocalizedText("NameTitle", s.body, {0.5f, 0.5f}, kWide, kMenuTable, "nickname_title", 36,
                         uikit::kLightText, Row(height, 1));
    lp::InputField* name = InputAt(s, height, 2, "NameInput", "nickname_placeholder");
    lp::GameObject* taken = ErrorUnder(s, height, 2, "NameError", "nickname_taken");
    auto* input = name->gameObject()->AddComponent<AccountInputName>();
    input->_inputName = name;
    input->_errorBlockName = taken;
    input->_accountSwiperWrapper = s.panel;
    ButtonAt(s, height, 3, "SaveNameButton", "nickname_save", Start(input, &AccountInputName::SaveName));
    // The action is empty on purpose: the button goes to AccountButtonsEvent through _btnExit
    // below, and this function attaches no behaviour to it.
    lp::GameObject* leave = ButtonAt(
        s, height, 4, "ExitButton", "leave_account", [] {}, kLeave);

    account->_accountSwiperWrapper = s.panel;
    account->_accountBtnBurger = s.burger;
    account->_bonusSwiperWrapper = bonus.panel;
    account->_bonusBtnBurger = bonus.burger;
    account->_btnExit = leave->GetComponent<lp::Button>();
    // The label is created with empty text and passed on as an object, so its content has to come
    // from the component.
    account->_labelEmail = email->gameObject();
    lp::Ref<SliderPanel> sheet(s.panel);
    lp::Ref<lp::GameObject> burger(s.burger);
    // Panel and burger are closed together through CloseSheet; closing the panel alone would leave
    // the burger's own state behind.
    OnClick(s.burger, [sheet, burger] { menukit::CloseSheet(sheet, burger); });
}

// Fills the sheet that offers registration, login or playing as a guest. It needs the registration
// and login sheets to exist already, because their panels and burgers are stored in the component.
void FillBonus(const Sheet& s, float height, BonusButtonsEvent* bonus, const Sheets& all,
               RegVizitSceneMenuG* visits) {
    Title(s, height, "bonus_title");
    // An invisible row that holds the picture and the number side by side. On its 860 width the
    // anchors 0.4 and 0.6 fall at 344 and 516, so the picture ends at 394 and the number's box
    // begins at 396.
    lp::GameObject* count = uikit::Rect("Bonus", s.body, {0.5f, 0.5f}, kWide, Row(height, 0));
    lp::Image* diamond = uikit::Image("Diamond", count, {0.4f, 0.5f}, {100, 100}, lp::Color::white());
    diamond->SetSprite(kBonusDiamond);
    diamond->SetRaycastTarget(false);
    lp::Text* number = uikit::Text("DiamondCount", count, {0.6f, 0.5f}, {240, 110}, "", 56, uikit::kMoney);
    // The number is created empty; DiamondCount gets the label through _count, so the component
    // must not be left without it.
    auto* diamonds = count->AddComponent<DiamondCount>();
    diamonds->_count = number;
    s.body->AddComponent<DataActivePlayerInPanel>();

    ButtonAt(s, height, 1, "RegisterButton", "register_button",
             Call(bonus, &BonusButtonsEvent::OpenRegistrationPanel));
    ButtonAt(s, height, 2, "LoginButton", "login_button",
             Call(bonus, &BonusButtonsEvent::OpenEnterToGamePanel));
    ButtonAt(s, height, 3, "GuestButton", "guest_button", Call(bonus, &BonusButtonsEvent::PlayAsAGuest),
             uikit::kSecondButton);
    OnClick(s.burger, Call(bonus, &BonusButtonsEvent::CloseBonusPanel));

    // Its tick closes an open bonus sheet of a player with a uid; counting it closed from the start
    // of the close keeps that from restarting the close on every tick.
    s.panel->_isMomentClose = true;
    bonus->_gameObjectBonusSwiper = s.root;
    bonus->_bonusSwiperWrapper = s.panel;
    bonus->_bonusBtnBurger = s.burger;
    bonus->_registrationSwiperWrapper = all.registration.panel;
    bonus->_registrationBtnBurger = all.registration.burger;
    bonus->_enterToGameSwiperWrapper = all.login.panel;
    bonus->_enterToGameBtnBurger = all.login.burger;
    bonus->_regVizitSceneMenuG = visits;
}

// Builds the form and gives the component the login sheet to switch to. The component does not get
// the input fields: it knows the typed values only through the three setters wired by Typed.
void FillRegistration(const Sheet& s, float height, RegistrationPanelEvents* registration, const Sheets& all,
                      AccountButtonsEvent* account, ChangesStateMainButton* buttons,
                      RegVizitSceneMenuG* visits) {
    Title(s, height, "registration_title");
    lp::InputField* email = InputAt(s, height, 0, "EmailInput", "email_placeholder");
    lp::GameObject* emailError = ErrorUnder(s, height, 0, "EmailError", "message_text_required_field");
    // Lies in exactly the same place as emailError, so only one of the two should be shown at a
    // time.
    lp::GameObject* emailTaken = ErrorUnder(s, height, 0, "EmailTakenError", "email_taken");
    lp::InputField* password = InputAt(s, height, 1, "PasswordInput", "password_placeholder", true);
    lp::GameObject* passwordError = ErrorUnder(s, height, 1, "PasswordError", "message_text_required_field");
    lp::InputField* confirm =
        InputAt(s, height, 2, "ConfirmPasswordInput", "confirm_password_placeholder", true);
    lp::GameObject* confirmError = ErrorUnder(s, height, 2, "ConfirmPasswordError", "passwords_differ");
    Typed(email, registration, &RegistrationPanelEvents::SetEmail);
    Typed(password, registration, &RegistrationPanelEvents::SetPassword);
    Typed(confirm, registration, &RegistrationPanelEvents::SetConfirmPassword);

    ButtonAt(s, height, 3, "RegisterButton", "register_now",
             Call(registration, &RegistrationPanelEvents::Registration));
    ButtonAt(s, height, 4, "LoginButton", "already_registered",
             Call(registration, &RegistrationPanelEvents::OpenEnterToGamePanel), uikit::kSecondButton);
    ButtonAt(s, height, 5, "GuestButton", "guest_button",
             Call(registration, &RegistrationPanelEvents::PlayAsAGuest), uikit::kSecondButton);
    OnClick(s.burger, Call(registration, &RegistrationPanelEvents::CloseRegistrationPanel));

    registration->_registrationSwiperWrapper = s.panel;
    registration->_registrationBtnBurger = s.burger;
    registration->_enterToGameSwiperWrapper = all.login.panel;
    registration->_enterToGameBtnBurger = all.login.burger;
    registration->_errorBlockEmail = emailError;
    registration->_error2BlockEmail = emailTaken;
    registration->_errorBlockPassword = passwordError;
    registration->_errorBlockConfirmPassword = confirmError;
    // This block serves more than one message, so its text is passed separately and can be pointed
    // at another entry, for example from the required-field text to "email_not_valid", the two
    // keys that menukit::EmailProblem can return.
    registration->_localizeStringEventEmail = ErrorText(emailError);
    registration->_classAccountButtonsEvent = account;
    registration->_changesStateMainButton = buttons;
    registration->_regVizitSceneMenuG = visits;
}

// The mirror of the registration form: each of the two holds the other's panel and burger, which
// is why neither can be filled before both sheets are made.
void FillLogin(const Sheet& s, float height, EnterToGameEvents* login, const Sheets& all,
               AccountButtonsEvent* account, RegVizitSceneMenuG* visits) {
    Title(s, height, "login_title");
    lp::InputField* email = InputAt(s, height, 0, "EmailInput", "email_placeholder");
    lp::GameObject* emailError = ErrorUnder(s, height, 0, "EmailError", "message_text_required_field");
    lp::InputField* password = InputAt(s, height, 1, "PasswordInput", "password_placeholder", true);
    lp::GameObject* passwordError = ErrorUnder(s, height, 1, "PasswordError", "message_text_required_field");
    Typed(email, login, &EnterToGameEvents::SetEmail);
    Typed(password, login, &EnterToGameEvents::SetPassword);

    // Authorization returns a task and therefore goes through Start; the other buttons of this
    // form call plain methods.
    ButtonAt(s, height, 2, "LoginButton", "login_now", Start(login, &EnterToGameEvents::Authorization));
    ButtonAt(s, height, 3, "RegisterButton", "not_registered_yet",
             Call(login, &EnterToGameEvents::OpenRegistrationPanel), uikit::kSecondButton);
    ButtonAt(s, height, 4, "GuestButton", "guest_button", Call(login, &EnterToGameEvents::PlayAsAGuest),
             uikit::kSecondButton);
    OnClick(s.burger, Call(login, &EnterToGameEvents::CloseEnterToGamePanel));

    login->_enterToGameSwiperWrapper = s.panel;
    login->_enterToGameBtnBurger = s.burger;
    login->_registrationSwiperWrapper = all.registration.panel;
    login->_registrationBtnBurger = all.registration.burger;
    login->_errorBlockEmail = emailError;
    login->_errorBlockPassword = passwordError;
    login->_localizeStringEventEmail = ErrorText(emailError);
    login->_classAccountButtonsEvent = account;
    login->_regVizitSceneMenuG = visits;
}

// Builds one button per language from a table. The sheet has no event component of its own, so its
// burger closes it directly through menukit.
void FillLanguage(const Sheet& s, float height) {
    Title(s, height, "language_title");
    auto* select = s.body->AddComponent<SelectLanguage>();
    select->_defaultBg = kLanguageOff;
    select->_activeBg = kLanguageOn;
    lp::Ref<SelectLanguage> selectRef(select);
    // Each entry also names the SelectLanguage field that receives its picture, as a pointer to
    // member. A further language therefore needs a field there as well as a line here.
    const struct {
        const char* name;
        const char* key;
        const char* code;
        lp::Ref<lp::Image> SelectLanguage::*button;
    } languages[] = {{"Ru", "language_ru", "ru", &SelectLanguage::_btnRu},
                     {"En", "language_en", "en", &SelectLanguage::_btnEn},
                     {"Pt", "language_pt", "pt", &SelectLanguage::_btnPt}};
    int row = 0;
    for (const auto& language : languages) {
        // Copied into a string of its own so that the listener carries its code by value after the
        // loop has moved on.
        std::string code = language.code;
        lp::GameObject* button = ButtonAt(s, height, row++, language.name, language.key, [selectRef, code] {
            if (selectRef) selectRef->ChangeLanguage(code);
        });
        // The field named after a button receives this small mark, not the button's ground. All
        // marks start with the "off" picture; the loop itself marks no language as chosen.
        lp::Image* mark = uikit::Image("Mark", button, {0.1f, 0.5f}, {80, 80}, lp::Color::white());
        mark->SetSprite(kLanguageOff);
        mark->SetRaycastTarget(false);
        select->*language.button = mark;
    }
    lp::Ref<SliderPanel> sheet(s.panel);
    lp::Ref<lp::GameObject> burger(s.burger);
    OnClick(s.burger, [sheet, burger] { menukit::CloseSheet(sheet, burger); });
}

// Builds the rating sheet and returns its StarsEvent, because the letter sheet needs the same
// object. Rating, send button and titles are tied together only through that component.
StarsEvent* FillFeedback(const Sheet& s, float height, FBButtonsEvent* feedback, const Sheets& all,
                         RegVizitSceneMenuG* visits) {
    Title(s, height, "feedback_title");
    lp::Image* character = uikit::Image("Character", s.body, {0.5f, 0.5f}, {300, 300}, lp::Color::white(),
                                        {0, height / 2 - 330});
    character->SetSprite(kCharacterGood);
    character->SetRaycastTarget(false);

    lp::GameObject* starsRow = uikit::Rect("Stars", s.body, {0.5f, 0.5f}, {900, 150}, {0, height / 2 - 580});
    auto* stars = starsRow->AddComponent<StarsEvent>();
    lp::Ref<StarsEvent> starsRef(stars);
    // Stars count from 1, and star n has its centre at 0.1 + 0.2 * (n - 1) of the row: the first
    // at 90 of 900, the fifth at 810. Five fill the row; a sixth would land at 1.1, outside it.
    for (int n = 1; n <= StarsEvent::kAllStars; ++n) {
        lp::Image* star =
            uikit::Image("Star" + std::to_string(n), starsRow,
                         {0.1f + 0.2f * static_cast<float>(n - 1), 0.5f}, {140, 140}, lp::Color::white());
        star->SetSprite(kStarOff);
        star->gameObject()->AddComponent<lp::Button>()->onClick.AddListener([starsRef, n] {
            if (starsRef) starsRef->SelectStar(n);
        });
        // Pushed in the order of creation, so star n is at index n - 1. SelectStar gets the
        // 1-based number, not the index.
        stars->_stars.push_back(star);
    }

    lp::GameObject* send = uikit::Image("SendButton", s.body, {0.5f, 0.5f}, {150, 150}, lp::Color::white(),
                                        {-250, height / 2 - 790})
                               ->gameObject();
    send->GetComponent<lp::Image>()->SetSprite(kSendGreen);
    // The listener is the same whatever rating is chosen; the component gets the stars below and
    // can tell the cases apart by them.
    send->AddComponent<lp::Button>()->onClick.AddListener(
        Call(feedback, &FBButtonsEvent::OpenLetterOfSupportPanel));
    // Both titles hang on the send button at the same offset to its right, so they are
    // alternatives. StarsEvent receives each as an object of its own, along with the two button
    // pictures.
    LocalizeStringEvent* good = uikit::LocalizedText("TitleGood", send, {0.5f, 0.5f}, {560, 120}, kMenuTable,
                                                     "rate_in_store", 40, uikit::kLightText, {380, 0});
    LocalizeStringEvent* bad = uikit::LocalizedText("TitleBad", send, {0.5f, 0.5f}, {560, 120}, kMenuTable,
                                                    "write_to_us", 40, uikit::kLightText, {380, 0});

    stars->_defaultStar = kStarOff;
    stars->_activeStar = kStarOn;
    stars->_greenBtn = kSendGreen;
    stars->_orangeBtn = kSendOrange;
    stars->_buttonSend = send;
    stars->_titleButtonGood = good->gameObject();
    stars->_titleButtonBad = bad->gameObject();
    stars->_man_girld_good = kCharacterGood;
    stars->_man_girld_bad = kCharacterBad;
    stars->_contentBgManGirld = character;

    feedback->_letterOfSupportSwiperWrapper = all.letter.panel;
    feedback->_letterOfSupportBtnBurger = all.letter.burger;
    feedback->_stars = stars;
    feedback->_feedbackSwiperWrapper = s.panel;
    feedback->_feedbackBtnBurger = s.burger;
    feedback->_regVizitSceneMenuG = visits;
    OnClick(s.burger, Call(feedback, &FBButtonsEvent::ClosePanel));
    return stars;
}

// Builds the letter form. Besides the typed text, the component also gets the two input fields
// themselves and the stars of the feedback sheet, so FillFeedback has to run first.
void FillLetter(const Sheet& s, float height, LSButtonsEvent* letter, StarsEvent* stars) {
    Title(s, height, "letter_title");
    lp::InputField* email = InputAt(s, height, 0, "EmailInput", "email_placeholder");
    // The e-mail field has a second component beside the Typed listener, and it works on this very
    // field.
    email->gameObject()->AddComponent<ReadInputPlayer>()->_inputField = email;
    lp::GameObject* emailError = ErrorUnder(s, height, 0, "EmailError", "message_text_required_field");
    lp::InputField* message = InputAt(s, height, 1, "MessageInput", "message_placeholder");
    lp::GameObject* messageError = ErrorUnder(s, height, 1, "MessageError", "message_text_required_field");
    Typed(email, letter, &LSButtonsEvent::SetEmail);
    Typed(message, letter, &LSButtonsEvent::SetMessage);
    lp::GameObject* send =
        ButtonAt(s, height, 2, "SendButton", "send_letter", Start(letter, &LSButtonsEvent::SendLetter));
    lp::Image* icon = uikit::Image("Icon", send, {0.1f, 0.5f}, {80, 80}, lp::Color::white());
    icon->SetSprite(kSendLetter);
    // The icon is decoration on top of the button and is kept out of touch handling, so that the
    // button below gets the press.
    icon->SetRaycastTarget(false);
    OnClick(s.burger, Call(letter, &LSButtonsEvent::ClosePanel));

    letter->_letterOfSupportSwiperWrapper = s.panel;
    letter->_letterOfSupportBtnBurger = s.burger;
    letter->_stars = stars;
    letter->_errorBlockEmail = emailError;
    letter->_errorBlockMessage = messageError;
    letter->_localizeStringEventEmail = ErrorText(emailError);
    letter->_emailField = email;
    letter->_messageField = message;
}

// Builds the short question sheet: one button runs the exit task, the other one only closes the
// sheet.
void FillExit(const Sheet& s, float height, EGButtonsEvent* exit) {
    Title(s, height, "exit_question");
    ButtonAt(s, height, 0, "ExitButton", "exit_button", Start(exit, &EGButtonsEvent::Exit), kLeave);
    lp::Ref<SliderPanel> sheet(s.panel);
    lp::Ref<lp::GameObject> burger(s.burger);
    // One action for both the cancel button and the burger, so the two ways of backing out cannot
    // drift apart. Each gets a copy with its own Refs.
    auto close = [sheet, burger] { menukit::CloseSheet(sheet, burger); };
    ButtonAt(s, height, 1, "CancelButton", "cancel_button", close, uikit::kSecondButton);
    OnClick(s.burger, close);
    exit->_exitingTheGameSwiperWrapper = s.panel;
    exit->_exitingTheGameBtnBurger = s.burger;
}

// A button of the pair: pressable, and above the menu's backdrop so that the close button
// stays pressable over the open menu.
void PreparePairButton(lp::GameObject* button) {
    // Existing components are reused, so calling this on a button that already has a Button or a
    // Canvas does not add a second one.
    if (!button->GetComponent<lp::Button>()) button->AddComponent<lp::Button>();
    auto* layer = button->GetComponent<lp::Canvas>();
    if (!layer) layer = button->AddComponent<lp::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it, so without this line
    // the order set next would have no effect. The result is 30 + 1 = 31, just above the menu
    // canvas.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kSortingOrder + 1);
}

}  // namespace

ButtonPair BuildHeaderButtons(lp::GameObject* header, float x, float y, float side) {
    ButtonPair pair;
    // Both buttons are made alike; each tuple carries the address of the pair's field to fill, so
    // the loop writes straight into the result.
    for (auto [object, name, picture] : {std::tuple{&pair.open, "MenuButton", &kMenuIcon},
                                         std::tuple{&pair.close, "MenuCloseButton", &kCloseIcon}}) {
        lp::Image* image = uikit::Image(name, header, {x, y}, {side, side}, lp::Color::white());
        image->SetSprite(*picture);
        PreparePairButton(image->gameObject());
        *object = image->gameObject();
    }
    // The two share one place, so only the open button is visible at first.
    pair.close->SetActive(false);
    return pair;
}

// Chooses where the header's pair comes from and then builds the menu around it.
void BuildForHome(const HomePanelContext& context) {
    ButtonPair pair{context.home.menuBtnBurger.get(), context.home.menuBtnClose.get()};
    // The home's own pair is used only when it is complete. If either button is missing, a whole
    // new pair is made instead of mixing the two sources.
    if (pair.open && pair.close) {
        PreparePairButton(pair.open);
        PreparePairButton(pair.close);
        // The scene's objects may come in any state, so both are set to match a menu that starts
        // closed.
        pair.open->SetActive(true);
        pair.close->SetActive(false);
    } else {
        lp::GameObject* header = uikit::Canvas("MenuHeader", lp::Color::clear());
        // Only the two buttons of this canvas are wanted; a full-screen ground above the menu
        // would lie over everything below it.
        header->Find("Background")->SetActive(false);
        header->GetComponent<lp::Canvas>()->SetSortingOrder(kSortingOrder + 1);
        pair = BuildHeaderButtons(header, 0.08f, 0.955f, 110);
    }
    Build(pair, context.home.footer.get());
}

// Creates everything under one new canvas and returns the menu component. It does not look for an
// earlier menu, so each call builds another canvas.
Menu* Build(ButtonPair pair, IFooterActivityBlock* footer) {
    lp::GameObject* canvas = uikit::Canvas(kCanvas, lp::Color::clear(), true);
    canvas->GetComponent<lp::Canvas>()->SetSortingOrder(kSortingOrder);

    // The canvas covers the screen but must not take the touches meant for the home screen.
    canvas->Find("Background")->SetActive(false);

    constexpr float kTall = 1500;
    constexpr float kMedium = 1200;
    constexpr float kShort = 700;
    Sheets all;
    // Every sheet is made before any is filled, since several of them refer to each other. The
    // height given here must be the same one passed to the sheet's fill function below, because
    // Row and Title count from it.
    all.menu = MakeSheet(canvas, kMenuSheet, kTall);
    all.account = MakeSheet(canvas, kAccountSheet, kMedium);
    all.bonus = MakeSheet(canvas, kBonusSheet, kMedium);
    all.registration = MakeSheet(canvas, kRegistrationSheet, kTall);
    all.login = MakeSheet(canvas, kEnterToGameSheet, kMedium);
    all.language = MakeSheet(canvas, kLanguageSheet, kMedium);
    all.feedback = MakeSheet(canvas, kFeedbackSheet, kMedium);
    all.letter = MakeSheet(canvas, kLetterOfSupportSheet, kMedium);
    all.exit = MakeSheet(canvas, kExitingTheGameSheet, kShort);

    // One visit component serves the menu, its community button, and the bonus, registration,
    // login and feedback sheets; it sits on the canvas because it belongs to no single sheet.
    auto* visits = canvas->AddComponent<RegVizitSceneMenuG>();
    visits->_isNotUsing = true;
    auto* buttons = canvas->AddComponent<ChangesStateMainButton>();
    // Components go on the sheet roots before the fills, which bind click actions to them and pass
    // some across sheets: registration and login both receive the account component.
    auto* menu = all.menu.root->AddComponent<Menu>();
    auto* account = all.account.root->AddComponent<AccountButtonsEvent>();
    auto* bonus = all.bonus.root->AddComponent<BonusButtonsEvent>();
    auto* registration = all.registration.root->AddComponent<RegistrationPanelEvents>();
    auto* login = all.login.root->AddComponent<EnterToGameEvents>();
    auto* feedback = all.feedback.root->AddComponent<FBButtonsEvent>();
    auto* letter = all.letter.root->AddComponent<LSButtonsEvent>();
    auto* exit = all.exit.root->AddComponent<EGButtonsEvent>();

    FillMenu(all.menu, menu, kTall, visits);
    FillAccount(all.account, kMedium, account, all.bonus);
    FillBonus(all.bonus, kMedium, bonus, all, visits);
    FillRegistration(all.registration, kTall, registration, all, account, buttons, visits);
    FillLogin(all.login, kMedium, login, all, account, visits);
    FillLanguage(all.language, kMedium);
    // The stars returned here go into the letter sheet on the next line, so these two calls cannot
    // change places.
    StarsEvent* stars = FillFeedback(all.feedback, kMedium, feedback, all, visits);
    FillLetter(all.letter, kMedium, letter, stars);
    FillExit(all.exit, kShort, exit);

    // The menu is linked to the header's pair and to the sheets it opens. Registration, login and
    // the letter are not among them: they are reached from the bonus and feedback sheets.
    menu->_menuSwiperWrapper = all.menu.panel;
    menu->_menuBtnBurger = pair.open;
    menu->_menuBtnClose = pair.close;
    menu->_accountSwiperWrapper = all.account.panel;
    menu->_accountBtnBurger = all.account.burger;
    menu->_langSwiperWrapper = all.language.panel;
    menu->_langBtnBurger = all.language.burger;
    menu->_bonusSwiperWrapper = all.bonus.panel;
    menu->_bonusBtnBurger = all.bonus.burger;
    menu->_feedbackSwiperWrapper = all.feedback.panel;
    menu->_feedbackBtnBurger = all.feedback.burger;
    menu->_exitingTheGameSwiperWrapper = all.exit.panel;
    menu->_exitingTheGameBtnBurger = all.exit.burger;
    menu->_regVizitSceneMenuG = visits;
    menu->_footerActivityBlock = footer;
    menu->_urlPrivacyPolicyDocument = ClientSettings::Get().PrivacyPolicyUrl;
    menu->_urlSupprt = ClientSettings::Get().SupportUrl;

    // A null object or one without a Button gives null here, and its click wiring below is then
    // skipped while the rest of the menu is still built.
    auto* openButton = pair.open ? pair.open->GetComponent<lp::Button>() : nullptr;
    auto* closeButton = pair.close ? pair.close->GetComponent<lp::Button>() : nullptr;
    buttons->_openMainBtn = openButton;
    buttons->_closeMainBtn = closeButton;
    lp::Ref<Menu> menuRef(menu);
    lp::Ref<ChangesStateMainButton> buttonsRef(buttons);
    lp::Ref<SliderPanel> menuSheet(all.menu.panel);
    if (openButton) {
        // Menu opens the sheet first, then the button component is given the same panel. Each Ref
        // is tested separately, so one missing component does not stop the other.
        openButton->onClick.AddListener([menuRef, buttonsRef, menuSheet] {
            if (menuRef) menuRef->OpenMenuList();
            if (buttonsRef) buttonsRef->OpenButton(menuSheet.get());
        });
    }
    if (closeButton) {
        // Closing goes straight to the panel and not through Menu; the button component is told
        // afterwards, in the same order as on opening.
        closeButton->onClick.AddListener([buttonsRef, menuSheet] {
            if (menuSheet) menuSheet->ClosePanel();
            if (buttonsRef) buttonsRef->CloseButton(menuSheet.get());
        });
    }
    return menu;
}

}  // namespace MenuSheets
