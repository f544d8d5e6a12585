/*
 * Builds the IQ sheet's object tree in code and wires it to the components that run it.
 * BuildIQTestPanel creates the views and components, gathers the pointers in Parts and passes them
 * to one build helper per group of screens. The helpers place texts, images and buttons, store
 * what changes at run time in the components' fields, and bind presses to component methods or
 * small closures. Order matters: a component has to exist before a helper binds a button to it,
 * because the pointer is captured at that moment. The controller's own links to the other
 * components are set after the helpers have run.
 */
#include "development/IQTestPanel.h"

#include <string>
#include <utility>

#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/RegVizitComponents.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "development/IQController.h"
#include "development/IQModals.h"
#include "development/IQPanels.h"
#include "development/IQTestDirectory.h"
#include "development/IQWidgets.h"
#include "development/RunningIqTest.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kTable = IQConst::IQ_LOCALIZATION_TABLE;
// Anchor at the top centre of the parent. Offsets from it are negative going down: in the preview
// the title is at -70 and the rules, much lower, at -1000.
constexpr lp::Vector2 kTop{0.5f, 1.0f};
constexpr lp::Vector2 kCentre{0.5f, 0.5f};
constexpr float kWidth = 1000;
constexpr float kHeight = 1460;
const lp::Color kOverlay = lp::Color::FromRgb(0x2B3342);

lp::Text* Label(const std::string& name, lp::GameObject* parent, lp::Vector2 size, float y, float font,
                float x = 0, lp::Color color = uikit::kLightText) {
    return uikit::Text(name, parent, kTop, size, "", font, color, {x, y});
}

LocalizeStringEvent* Caption(const std::string& name, lp::GameObject* parent, const std::string& key,
                             lp::Vector2 size, float y, float font, float x = 0,
                             lp::Color color = uikit::kLightText) {
    return uikit::LocalizedText(name, parent, kTop, size, kTable, key, font, color, {x, y});
}

lp::GameObject* Press(const std::string& name, lp::GameObject* parent, const std::string& key,
                      lp::Vector2 size, float y, std::function<void()> onClick,
                      lp::Color color = uikit::kButton, float x = 0) {
    return uikit::LocalizedButton(name, parent, kTop, size, kTable, key, std::move(onClick), color, {x, y});
}

// A hidden panel over the whole sheet.
lp::GameObject* Overlay(const std::string& name, lp::GameObject* parent) {
    lp::GameObject* overlay = uikit::Image(name, parent, kCentre, {kWidth, kHeight}, kOverlay)->gameObject();
    overlay->SetActive(false);
    return overlay;
}

// Turns a component method into a press handler. The target is read now and held as a Ref, so a
// pointer that is still null at this call gives a button that does nothing for good. The Ref is
// tested at each press, before the method runs.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    lp::Ref<T> ref = target;
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

std::function<void()> Hide(lp::GameObject* object) {
    lp::Ref<lp::GameObject> ref = object;
    return [ref] {
        if (ref) ref->SetActive(false);
    };
}

// Raw pointers used only while the sheet is being built; handlers that outlive the build hold Refs
// instead. BuildIQTestPanel fills the members before the first helper runs, except modals, which
// is set just before BuildLeaveAndRetry, the one helper that uses it.
struct Parts {
    IQController* controller = nullptr;
    RunningIqTest* running = nullptr;
    PreviewIqPanel* preview = nullptr;
    DialogPanel* dialogs = nullptr;
    EndIQTestControllerPanel* ends = nullptr;
    IQModals* modals = nullptr;
    ClosePanelIqTest* leave = nullptr;
};

void BuildPreview(lp::GameObject* view, Parts& parts) {
    PreviewIqPanel* preview = parts.preview;
    Caption("Title", view, "iq_title", {900, 70}, -70, 46);
    Caption("IQCaption", view, "your_iq", {900, 50}, -170, 32, 0, uikit::kMutedText);
    preview->_iqText = Label("IQValue", view, {900, 100}, -250, 80);
    preview->_attemptsText = Label("AttemptsCount", view, {160, 70}, -390, 56, -140);
    auto* label = Caption("AttemptsLabel", view, IQConst::IQ_ATTEMPTS2, {400, 60}, -390, 36, 120);
    preview->_attemptsLabel = label;
    // Caption and time share this parent, so switching _timerBlock off hides both at once.
    lp::GameObject* timer = uikit::Rect("TimerBlock", view, kTop, {800, 60}, {0, -470});
    Caption("TimerCaption", timer, "next_attempt_in", {500, 60}, -30, 30, -110, uikit::kMutedText);
    preview->_timerText = Label("TimerText", timer, {200, 60}, -30, 34, 250);
    preview->_timerBlock = timer;
    Press("StartButton", view, "start_test", {620, 120}, -640,
          Call(parts.controller, &IQController::StartIQTest));
    Press("AddAttemptButton", view, "buy_attempt", {620, 100}, -790,
          Call(parts.controller, &IQController::OpenBuyAttemptsIQTest), uikit::kSecondButton);
    Caption("Rules", view, "iq_rules", {900, 260}, -1000, 30, 0, uikit::kMutedText);
}

// The background, the lp::Button and the AnswerIQButton sit on one object, with the picture as its
// child. The running component already exists at this point, though its own fields are still being
// filled.
AnswerIQButton* MakeAnswer(lp::GameObject* grid, int id, RunningIqTest* running) {
    auto* background = uikit::Image("Answer_" + std::to_string(id), grid, {0, 1}, {200, 200},
                                    ChangesStateIQBtn::DefaultBtnIcon);
    lp::GameObject* object = background->gameObject();
    auto* button = object->AddComponent<lp::Button>();
    auto* picture = uikit::Image("Picture", object, kCentre, {150, 150}, lp::Color::white());
    // The picture lies over the button, so it must not catch presses itself; they have to reach
    // the background object that carries the lp::Button.
    picture->SetRaycastTarget(false);
    auto* answer = object->AddComponent<AnswerIQButton>();
    answer->_id = id;
    answer->_background = background;
    answer->_image = picture;
    answer->_button = button;
    answer->_runningIqTest = running;
    // Bind adds its listener to _button, so it does nothing if it runs before that field is set.
    answer->Bind();
    return answer;
}

void BuildRunning(lp::GameObject* view, Parts& parts) {
    RunningIqTest* running = parts.running;
    running->_questionNumberText = Label("QuestionNumber", view, {400, 60}, -50, 36, -280);
    running->_scoreText = Label("Score", view, {400, 60}, -50, 36, 280);
    // Icon and ring start red because StateIconTimer starts with _isGreen false. CheckChangesTime
    // paints only on a change of state, so with a first value of 10 or less nothing would correct
    // another starting colour.
    auto* icon = uikit::Image("TimerIcon", view, kTop, {90, 90}, StateIconTimer::kRed, {-400, -140});
    auto* ring = uikit::Image("Ring", icon->gameObject(), kCentre, {100, 100}, StateIconTimer::kRed);
    ring->SetFillMethod(lp::FillMethod::Radial360);
    ring->SetRaycastTarget(false);
    auto* stateIcon = icon->gameObject()->AddComponent<StateIconTimer>();
    stateIcon->_background = icon;
    stateIcon->_ring = ring;
    running->_stateIconTimer = stateIcon;
    running->_secondsText = uikit::Text("SecondsLeft", icon->gameObject(), kCentre, {90, 90}, "", 36);
    auto* progress = uikit::Image("Progress", view, kTop, {560, 24}, uikit::kMoney, {20, -140});
    progress->SetFillMethod(lp::FillMethod::Horizontal);
    running->_progress = progress;
    running->_pointsText = Label("PointsToWin", view, {180, 60}, -140, 36, 400, uikit::kMoney);
    running->_questionText = Label("QuestionText", view, {940, 70}, -240, 38);
    running->_questionImage =
        uikit::Image("QuestionImage", view, kTop, {300, 300}, lp::Color::white(), {0, -450});

    lp::GameObject* grid = uikit::Rect("Answers", view, kTop, {900, 220}, {0, -760});
    auto* layout = grid->AddComponent<lp::GridLayoutGroup>();
    layout->childAlignment = lp::ChildAlignment::MiddleCenter;
    auto* cells = grid->AddComponent<CalcCellSizeChoosingAnswer>();
    cells->_grid = layout;
    running->_answerGrid = cells;
    // Ids start at 1, so in this list the button with id n is at index n - 1. The four buttons are
    // built once, before any question is known.
    for (int id = 1; id <= 4; ++id) running->_answerButtons.push_back(MakeAnswer(grid, id, running));

    lp::GameObject* hints = uikit::Rect("Hints", view, kTop, {940, 200}, {0, -1000});
    auto* state = hints->AddComponent<StateIQHints>();
    lp::GameObject* buy = Press("BuyHint", hints, "buy_hint", {520, 90}, -50,
                                Call(parts.controller, &IQController::OpenConfirmationBuyHintIQTest));
    // The label moves left to make room for the price. The button is 520 wide, so it runs from
    // -260 to 260 around its centre, and the price, 140 wide at 190, takes 120 to 260, flush with
    // the right edge.
    buy->Find("Label")->GetComponent<lp::RectTransform>()->SetAnchoredPosition({-60, 0});
    state->_priceText = uikit::Text("Price", buy, kCentre, {140, 90}, "", 36, uikit::kLightText, {190, 0});
    state->_buyBlock = buy;
    lp::GameObject* active = uikit::Rect("HintActive", hints, kTop, {940, 90}, {0, -50});
    // StateIQHints finds this text by the name "HintsActive" under _activeBlock, and the whole
    // hint by the name "Text" under _helpBlock. Renaming either object leaves that hint unwritten,
    // with no error logged.
    uikit::Text("HintsActive", active, kCentre, {620, 80}, "", 30, uikit::kLightText, {-140, 0});
    state->_activeBlock = active;
    state->_openButton = Press("OpenHelp", active, "show_hint", {260, 80}, -45,
                               Call(state, &StateIQHints::OpenHelpBlock), uikit::kSecondButton, 330);
    lp::GameObject* help =
        uikit::Image("Help", hints, kTop, {940, 200}, uikit::kBalloon, {0, -100})->gameObject();
    uikit::Text("Text", help, kCentre, {880, 120}, "", 32, uikit::kDarkText, {0, 20});
    state->_helpBlock = help;
    state->_closeButton = Press("CloseHelp", help, "hide_hint", {260, 60}, -165,
                                Call(state, &StateIQHints::CloseHelpBlock), uikit::kSecondButton, 320);
    // Sets the first state: buy block shown, the other two hidden. It has to follow the three
    // block assignments, because a block whose Ref is still empty is skipped and would stay
    // visible.
    state->HelpBlockNotActive();
    running->_stateIQHints = state;

    running->_attemptsText = Label("AttemptsCount", view, {160, 60}, -1170, 40, -140);
    running->_attemptsText->gameObject()->AddComponent<UpdateUiUserAttempt>()->_text = running->_attemptsText;
    running->_attemptsLabel =
        Caption("AttemptsLabel", view, IQConst::IQ_ATTEMPTS2, {400, 60}, -1170, 32, 120);
    Press("LeaveButton", view, "leave_test", {420, 90}, -1300,
          Call(parts.leave, &ClosePanelIqTest::OpenConformationLeavePanel), uikit::kSecondButton);
}

// Builds three overlays and gives DialogPanel the objects to show and the price and IQ texts to
// fill. The purchases themselves go to the controller, while closing goes to the dialog panel,
// which holds the overlays.
void BuildDialogs(lp::GameObject* item, Parts& parts) {
    DialogPanel* dialogs = parts.dialogs;
    lp::GameObject* hint = Overlay("HintConfirmation", item);
    Caption("Text", hint, "hint_confirm", {900, 200}, -400, 40);
    dialogs->_hintPriceText = Label("Price", hint, {400, 80}, -560, 56, 0, uikit::kMoney);
    // The paired buttons are 400 wide and centred at -220 and 220, so they cover -420 to -20 and
    // 20 to 420 and leave 40 between them.
    Press("ConfirmButton", hint, "buy", {400, 100}, -760, Call(parts.controller, &IQController::BuyHint),
          uikit::kButton, -220);
    Press("CloseButton", hint, "cancel", {400, 100}, -760,
          Call(dialogs, &DialogPanel::CloseConfirmationUsingHintPanel), uikit::kSecondButton, 220);
    dialogs->_hintConfirmation = hint;

    lp::GameObject* attempt = Overlay("AddAttempt", item);
    Caption("Text", attempt, "attempt_buy_text", {900, 200}, -400, 40);
    dialogs->_attemptPriceText = Label("Price", attempt, {400, 80}, -560, 56, 0, uikit::kMoney);
    lp::GameObject* buy =
        Press("BuyButton", attempt, "buy", {400, 100}, -760,
              Call(parts.controller, &IQController::BuyAttemptsIQTest), uikit::kButton, -220);
    buy->Find("Label")->GetComponent<lp::RectTransform>()->SetAnchoredPosition({-60, 0});
    // The dialog shows the price twice, in its body and on the button, so a change of price has to
    // reach both fields.
    dialogs->_attemptButtonPriceText =
        uikit::Text("Price", buy, kCentre, {140, 100}, "", 36, uikit::kLightText, {130, 0});
    Press("CloseButton", attempt, "cancel", {400, 100}, -760,
          Call(dialogs, &DialogPanel::CloseAddingAttemptPanel), uikit::kSecondButton, 220);
    dialogs->_addAttempt = attempt;

    lp::GameObject* none = Overlay("NotEnoughAttempts", item);
    Caption("Text", none, "no_attempts", {900, 200}, -400, 40);
    Caption("IQCaption", none, "your_iq", {900, 50}, -540, 32, 0, uikit::kMutedText);
    dialogs->_iqText = Label("IQValue", none, {400, 80}, -610, 56);
    Press("BuyButton", none, "buy_attempt", {400, 100}, -800, Call(dialogs, &DialogPanel::AddingAttemptPanel),
          uikit::kButton, -220);
    Press("CloseButton", none, "close", {400, 100}, -800,
          Call(dialogs, &DialogPanel::CloseNotEnoughAttemptsPanel), uikit::kSecondButton, 220);
    dialogs->_notEnoughAttempts = none;
}

void BuildRewardAndEnds(lp::GameObject* item, Parts& parts) {
    EndIQTestControllerPanel* ends = parts.ends;
    lp::GameObject* window = Overlay("RewardWindow", item);
    auto* reward = window->AddComponent<RewardIQWindow>();
    reward->_title = Caption("Title", window, RewardIQWindow::kNameOne, {900, 80}, -300, 48);
    Caption("MoneyCaption", window, "reward_money", {900, 50}, -430, 32, 0, uikit::kMutedText);
    reward->_moneyText = Label("Money", window, {500, 90}, -510, 64, 0, uikit::kMoney);
    lp::GameObject* exp = uikit::Rect("ExpBlock", window, kTop, {900, 150}, {0, -650});
    Caption("ExpCaption", exp, "reward_exp", {900, 50}, -25, 32, 0, uikit::kMutedText);
    reward->_expText = Label("Exp", exp, {500, 80}, -100, 56);
    reward->_expBlock = exp;
    // The window is hidden before the controller moves on, so it does not stay over what comes
    // next. The two Refs are tested apart: an empty controller still lets the window close.
    Press("NextButton", window, "next_question", {620, 110}, -860,
          [window = lp::Ref<lp::GameObject>(window), controller = lp::Ref<IQController>(parts.controller)] {
              if (window) window->SetActive(false);
              if (controller) controller->NextIQQuestion();
          });
    Press("LeaveButton", window, "leave_test", {620, 100}, -1000,
          Call(parts.leave, &ClosePanelIqTest::OpenConformationLeavePanel), uikit::kSecondButton);
    Press("CloseButton", window, "close", {120, 80}, -60,
          Call(parts.leave, &ClosePanelIqTest::OpenConformationLeavePanel), uikit::kSecondButton, 420);
    ends->_rewardNextTo = reward;

    // Each row ties a panel's object name and title key to the EndIQTestControllerPanel field that
    // receives its model. The pointer to member lets one loop fill three different fields, so
    // another end panel needs a field and a row.
    const struct {
        const char* name;
        const char* title;
        lp::Ref<EndIQUIModel> EndIQTestControllerPanel::*field;
        bool total;
    } panels[] = {
        {"EndTime", "end_time_title", &EndIQTestControllerPanel::_endTimePanel, true},
        {"NotRightAnswer", "wrong_answer_title", &EndIQTestControllerPanel::_notRightAnswerPanel, true},
        {"NewRecord", "new_record_title", &EndIQTestControllerPanel::_newRecordPanel, true},
    };
    for (const auto& row : panels) {
        lp::GameObject* panel = Overlay(row.name, item);
        auto* model = panel->AddComponent<EndIQUIModel>();
        Caption("Title", panel, row.title, {900, 80}, -300, 48);
        if (row.total) {
            Caption("TotalCaption", panel, "test_total", {900, 50}, -430, 32, 0, uikit::kMutedText);
            model->_totalText = Label("Total", panel, {500, 90}, -510, 64, 0, uikit::kMoney);
        }
        Caption("IQCaption", panel, "your_iq", {900, 50}, -640, 32, 0, uikit::kMutedText);
        model->_iqText = Label("IQValue", panel, {500, 90}, -720, 64);
        // Fresh Refs on each pass, captured by value, so each button hides its own panel and the
        // closure does not point at the loop's locals.
        lp::Ref<lp::GameObject> self = panel;
        lp::Ref<IQController> controller = parts.controller;
        Press("AgainButton", panel, "try_again", {620, 110}, -900, [self, controller] {
            if (self) self->SetActive(false);
            if (controller) controller->StartIQTest();
        });
        // Closing only hides this panel; unlike the button above, it makes no controller call.
        Press("CloseButton", panel, "close", {620, 100}, -1040, Hide(panel), uikit::kSecondButton);
        ends->*row.field = model;
    }
}

void BuildLeaveAndRetry(lp::GameObject* item, Parts& parts, SliderPanel* sheet) {
    lp::GameObject* confirm = Overlay("LeaveConfirmation", item);
    Caption("Text", confirm, "leave_confirm", {900, 200}, -450, 40);
    Press("ConfirmButton", confirm, "leave", {400, 100}, -760,
          Call(parts.leave, &ClosePanelIqTest::ConfirmLeave), uikit::kButton, -220);
    Press("CancelButton", confirm, "stay", {400, 100}, -760, Hide(confirm), uikit::kSecondButton, 220);
    parts.leave->_leaveConfirmation = confirm;
    parts.leave->_sheet = sheet;
    parts.leave->_runningIqTest = parts.running;

    // Same size and colour as an Overlay, but not switched off here: it is a popup, and IQModals
    // receives its OpenPopupAnimation to work with.
    lp::GameObject* offer =
        uikit::Image("RetryOffer", item, kCentre, {kWidth, kHeight}, kOverlay)->gameObject();
    // Must come before the GetComponent below, which looks for the popup's animation on this
    // object.
    uikit::MakePopup(offer);
    IQModals* modals = parts.modals;
    modals->_popup = offer->GetComponent<OpenPopupAnimation>();
    Caption("Text", offer, "retry_offer", {900, 200}, -300, 42);
    auto* ring = uikit::Image("CountdownImage", offer, kTop, {160, 160}, uikit::kButton, {0, -540});
    ring->SetFillMethod(lp::FillMethod::Radial360);
    modals->_timerImage = ring;
    modals->_timerText = uikit::Text("Countdown", ring->gameObject(), kCentre, {160, 160}, "", 64);
    lp::GameObject* pay =
        Press("PriceButton", offer, "continue_for", {620, 110}, -760, Call(modals, &IQModals::PayPrice));
    pay->Find("Label")->GetComponent<lp::RectTransform>()->SetAnchoredPosition({-70, 0});
    modals->_priceText = uikit::Text("Price", pay, kCentre, {160, 110}, "", 40, uikit::kLightText, {220, 0});
    modals->_adsButton = Press("AdsButton", offer, "watch_ad", {620, 110}, -900,
                               Call(modals, &IQModals::ShowAdvert), uikit::kMoney);
    // The check makes a late press harmless: once the offer is no longer the active panel, the
    // handler does nothing and cannot close it a second time.
    Press(
        "CloseButton", offer, "give_up", {620, 100}, -1040,
        [modals = lp::Ref<IQModals>(modals)] {
            if (modals && modals->isActivePanel()) modals->CloseTryIqWindow();
        },
        uikit::kSecondButton);
    modals->_runningIqTest = parts.running;
}

}  // namespace

void BuildIQTestPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panel = context.shell.panel.get();
    // Leaves before creating anything, so a call with an incomplete shell or with isLearn set
    // changes nothing.
    if (list == nullptr || panel == nullptr || context.isLearn) return;

    // The pool loads when the home scene starts, before the sheet can open.
    lp::GameObject* always = context.home.homePanels ? context.home.homePanels.get() : panel;
    lp::GameObject::Create("LoadIQData", always)->AddComponent<LoadIQData>();

    lp::GameObject* item = uikit::Rect("IQTest", list, kTop, {kWidth, kHeight});
    lp::GameObject* previewView = uikit::Rect("Preview", item, kCentre, {kWidth, kHeight});
    lp::GameObject* runningView = uikit::Rect("Running", item, kCentre, {kWidth, kHeight});
    runningView->SetActive(false);
    // The test's screens report themselves as they show.
    const std::pair<lp::GameObject*, void (RegVizitInIQScene::*)()> screens[] = {
        {previewView, &RegVizitInIQScene::scene_iq_test},
        {runningView, &RegVizitInIQScene::scene_iq_test_question}};
    for (const auto& [view, report] : screens) {
        auto* visits = view->AddComponent<RegVizitInIQScene>();
        // The event has to be emplaced before a listener can be added to it. The listener calls
        // the method paired with the view in the table above: scene_iq_test for the preview,
        // scene_iq_test_question for the running view.
        visits->_regVizit.emplace();
        visits->_regVizit->AddListener([visits = lp::Ref<RegVizitInIQScene>(visits), report] {
            if (visits) (visits.get()->*report)();
        });
    }

    Parts parts;
    // The controller goes on the shell's panel and the others on the view or item they serve, so
    // hiding the running view does not switch off the controller, the dialogs or the leave logic.
    parts.controller = panel->AddComponent<IQController>();
    parts.preview = previewView->AddComponent<PreviewIqPanel>();
    parts.running = runningView->AddComponent<RunningIqTest>();
    parts.dialogs = item->AddComponent<DialogPanel>();
    parts.ends = item->AddComponent<EndIQTestControllerPanel>();
    parts.leave = item->AddComponent<ClosePanelIqTest>();

    BuildPreview(previewView, parts);
    BuildRunning(runningView, parts);
    BuildRewardAndEnds(item, parts);
    BuildDialogs(item, parts);
    // The component gets a host of its own, apart from the RetryOffer object built under item, so
    // hiding the offer does not switch IQModals off.
    lp::GameObject* offerHost = uikit::Rect("IQModals", item, kCentre, {kWidth, kHeight});
    parts.modals = offerHost->AddComponent<IQModals>();
    BuildLeaveAndRetry(item, parts, context.shell.sheet.get());

    IQController* controller = parts.controller;
    controller->_runningIqTest = parts.running;
    controller->_previewIqPanel = parts.preview;
    controller->_dialogPanel = parts.dialogs;
    controller->_endPanels = parts.ends;
    controller->_iqModals = parts.modals;
    controller->_sheet = context.shell.sheet;
    parts.preview->_controller = controller;
    parts.preview->_runningView = runningView;
    parts.preview->_previewView = previewView;
    parts.running->_controller = controller;
    parts.running->_iqModals = parts.modals;
    parts.running->_endPanels = parts.ends;

    // Shown while the sheet is up.
    lp::GameObject* background =
        uikit::Rect("IQBg", panel->Find("Panel") ? panel->Find("Panel") : panel, kCentre, {0, 0});
    // The object sits under the child named "Panel" when there is one, otherwise under the panel
    // itself. It has zero size and no image, so it works as an on/off marker rather than as a
    // picture.
    background->SetActive(false);
    controller->_iqBg = background;

    // Without a sheet the panel is still built, but there is no swipe to listen to. With one, its
    // swipe event runs the same method as the leave buttons.
    if (SliderPanel* sheet = context.shell.sheet.get()) {
        sheet->_isIQTestSwipPanel = true;
        sheet->InvokeSwipInIQPanel.AddListener(
            Call(parts.leave, &ClosePanelIqTest::OpenConformationLeavePanel));
    }
}
