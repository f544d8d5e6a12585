/*
 * Builds the random events' object tree in one pass and wires it together. The canvas carries a
 * modal popup; in its window lie four interchangeable backgrounds, the question block, one shared
 * text and the reward block. The view component is filled with references as the pieces are made,
 * and the parts that depend on an event start hidden and empty. The generator is made last,
 * because it and the view hold each other: it offers events to the view, and the view tells it
 * when to start the next wait.
 */
#include "goals/RandomEventsPopup.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/LocalizeStringEvent.h"
#include "core/OpenPopupAnimation.h"
#include "core/UiKit.h"
#include "goals/RandomEventsConst.h"
#include "goals/RandomEventsGenerator.h"
#include "goals/RandomEventsView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The view has one button per distinct option up to this number; further options in an answer get
// a log warning and no button. The positions below leave room for exactly three: a fourth would
// get y = 400 - 135 * 3 = -5.
constexpr int kOptionButtons = 3;
constexpr int kSortingOrder = 40;
const lp::Color kQuestion = lp::Color::FromRgb(0x2B3342);
const lp::Color kPositive = lp::Color::FromRgb(0x2F5B3E);
const lp::Color kNeutral = lp::Color::FromRgb(0x3F4658);
const lp::Color kNegative = lp::Color::FromRgb(0x5E2E33);

// The four backgrounds have the window's size and centre, so the view can swap them without moving
// anything else. They start inactive, and ViewActiveEvents::ChangesStateFon turns one on.
lp::GameObject* Background(const std::string& name, lp::GameObject* window, lp::Color color) {
    lp::Image* image = uikit::Image(name, window, {0.5f, 0.5f}, {900, 1100}, color);
    image->SetRaycastTarget(false);
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

// One reward line: the asset's picture and its value.
void RewardLine(lp::GameObject* block, const std::string& name, const std::string& picture, float y,
                lp::Ref<lp::GameObject>& line, lp::Ref<lp::Text>& value) {
    // The row and its text go back to the caller through line and value. Each row keeps the fixed
    // y it was given, so a row left hidden leaves a gap and the others do not move up.
    lp::GameObject* row = uikit::Rect(name, block, {0.5f, 1.0f}, {600, 80}, {0, y});
    lp::Image* icon = uikit::Image("Icon", row, {0.0f, 0.5f}, {70, 70}, lp::Color::white(), {60, 0});
    icon->SetRaycastTarget(false);
    uikit::ShowPicture(icon, picture);
    value = uikit::Text("Value", row, {0.5f, 0.5f}, {400, 80}, "", 44, lp::Color::white(), {60, 0});
    line = row;
    row->SetActive(false);
}

}  // namespace

void BuildRandomEvents(const HomePanelContext& context) {
    lp::GameObject* canvasObject = uikit::Canvas("RandomEventsCanvas", lp::Color::clear());
    // This canvas exists as long as the home screen's events do, not just while an event is shown.
    // If its background took touches, it would keep them from the panels underneath even with no
    // popup open.
    canvasObject->Find("Background")->GetComponent<lp::Image>()->SetRaycastTarget(false);
    auto* canvas = canvasObject->GetComponent<lp::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kSortingOrder);

    // A modal: its blocker dims the whole screen and takes every touch from the first moment of
    // the popup's fade-in to the end of its fade-out, so nothing behind it (a sheet, the counters
    // that open one) moves under the fading popup.
    lp::GameObject* popup = uikit::Rect("RandomEventsPopup", canvasObject, {0.5f, 0.5f}, {1080, 1920});
    // Stretching replaces the 1080 x 1920 given above, so the modal covers screens of other
    // proportions too.
    popup->GetComponent<lp::RectTransform>()->Stretch();
    // This must come before the OpenPopupAnimation lookup below: nothing else here adds that
    // component, and the view opens and closes the popup through it.
    uikit::MakeModal(popup);
    auto* view = popup->AddComponent<ViewActiveEvents>();
    view->_popup = popup->GetComponent<OpenPopupAnimation>();

    lp::GameObject* window = uikit::Rect("Window", popup, {0.5f, 0.5f}, {900, 1100});
    view->_questionBg = Background("QuestionBg", window, kQuestion);
    view->_positiveBg = Background("PositiveBg", window, kPositive);
    view->_neutralBg = Background("NeutralBg", window, kNeutral);
    view->_negativeBg = Background("NegativeBg", window, kNegative);

    lp::GameObject* eventBlock = uikit::Rect("EventBlock", window, {0.5f, 0.5f}, {900, 1100});
    view->_eventBlock = eventBlock;
    lp::GameObject* avatarBlock = uikit::Rect("AvatarBlock", eventBlock, {0.5f, 1.0f}, {220, 220}, {0, -150});
    view->_avatarBlock = avatarBlock;
    lp::Image* avatar = uikit::Image("Avatar", avatarBlock, {0.5f, 0.5f}, {200, 200}, lp::Color::white());
    avatar->SetRaycastTarget(false);
    view->_avatar = avatar;
    view->_eventType = uikit::LocalizedText("EventType", eventBlock, {0.5f, 1.0f}, {800, 60},
                                            RandomEventsConst::STRING_TABLE, "random_event_caption", 36,
                                            uikit::kMutedText, {0, -290})
                           ->gameObject();
    // Buttons go from top to bottom at y = 400, 265 and 130; the step of 135 leaves 25 between
    // buttons 110 high. They get no text or action here, since ViewActiveEvents::Render sets both
    // for each event.
    for (int i = 0; i < kOptionButtons; ++i) {
        lp::GameObject* button = uikit::Button("Option" + std::to_string(i), eventBlock, {0.5f, 0.0f},
                                               {760, 110}, "", {}, uikit::kButton, {0, 400.0f - 135.0f * i});
        // Render looks the text up as "Title", so without the new name the options would stay
        // blank. The reward button keeps "Label", the name it is looked up by below.
        button->Find("Label")->SetName("Title");
        view->_optionButtons.emplace_back(button->GetComponent<lp::Button>());
        button->SetActive(false);
    }

    // A child of the window and not of the event block: the same text shows the question and then
    // the outcome, so it must stay visible when the event block is hidden.
    view->_text = uikit::Text("Text", window, {0.5f, 0.5f}, {800, 260}, "", 42, lp::Color::white(), {0, 120});

    lp::GameObject* rewardBlock = uikit::Rect("RewardBlock", window, {0.5f, 0.5f}, {900, 1100});
    view->_rewardBlock = rewardBlock;
    AssetsActiveRandomEvents& assets = view->_assets;
    RewardLine(rewardBlock, "MoneyBlock", "HomeScene/Assets/money", -600, assets.MoneyBlock,
               assets.MoneyValue);
    RewardLine(rewardBlock, "DiamondsBlock", "HomeScene/Assets/diamonds", -680, assets.DiamondsBlock,
               assets.DiamondsValue);
    RewardLine(rewardBlock, "LiveBlock", "HomeScene/Assets/health", -760, assets.LiveBlock, assets.LiveValue);
    RewardLine(rewardBlock, "ExpBlock", "HomeScene/RandomEvents/experience", -840, assets.ExpBlock,
               assets.ExpValue);
    // The press handler holds a Ref and tests it, so a press after the view is gone does nothing.
    lp::Ref<ViewActiveEvents> viewRef(view);
    lp::GameObject* take =
        uikit::LocalizedButton("RewardButton", rewardBlock, {0.5f, 0.0f}, {500, 110},
                               RandomEventsConst::STRING_TABLE, RandomEventsConst::TAKE_KEY,
                               [viewRef] {
                                   if (viewRef) viewRef->GetRewardAndClosePanel();
                               },
                               uikit::kButton, {0, 90});
    view->_rewardButton = take->GetComponent<lp::Button>();
    view->_rewardButtonLabel = take->Find("Label")->GetComponent<LocalizeStringEvent>();
    rewardBlock->SetActive(false);

    view->_taskSheet = context.home.Shell(HomePanelNames::TaskPanel).sheet;

    // A child of the canvas and not of the popup, so hiding the popup does not switch the
    // generator's object off.
    lp::GameObject* generatorObject = lp::GameObject::Create("RandomEventsGenerator", canvasObject);
    auto* generator = generatorObject->AddComponent<RandomEventsGenerator>();
    generator->_view = view;
    generator->_iqSearchRoot = context.home.homePanels;
    // Stands in for the IQ sheet's background when the IQ test is not in this build; never shown.
    lp::GameObject* ownBg = lp::GameObject::Create("RandomEventsIQBg", generatorObject);
    ownBg->SetActive(false);
    generator->_ownBg = ownBg;
    view->_generator = generator;
}
