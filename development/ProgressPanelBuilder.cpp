/*
 * Builds the self-development popup's object tree in code and then the home screen button that
 * opens it. Block makes one card holding the widgets for each state a block can be in and stores
 * them in the fields of a ProgressUIModel. BuildProgressPanelContent stacks three such cards,
 * hands them to a ProgressPanelContent on the popup, and leaves it to that component to choose
 * states, fill in texts and bind the card buttons. The listeners bound here just open and close
 * the panel.
 */
#include "development/ProgressPanelBuilder.h"

#include "core/HomePanelRegistry.h"
#include "core/LocalizeStringEvent.h"
#include "core/UiKit.h"
#include "development/DevelopmentUi.h"
#include "development/MarkerProgress.h"
#include "development/ProgressPanelContent.h"
#include "development/ProgressUIModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ProgressPanel.h"

namespace {

using namespace developmentui;
const lp::Color kWindow = lp::Color::FromRgb(0x232A38);
const lp::Color kBlock = kCard;
const lp::Color kBarBack = lp::Color::FromRgb(0x3A4252);
const lp::Color kBarFill = kGreen;

// Returns the button without a listener; ProgressUIModel binds one when a state is shown. The
// caption is a child named "Label", and Block finds it again by that name, so the two names must
// stay the same.
lp::Button* ProgressButton(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                           lp::Vector2 position, const std::string& entry, lp::Color color) {
    lp::GameObject* object = uikit::Image(name, parent, anchor, {240, 76}, color, position)->gameObject();
    uikit::LocalizedText("Label", object, {0.5f, 0.5f}, {240, 76}, kLabels, entry, 28);
    return object->AddComponent<lp::Button>();
}

// Makes one card whose state groups are siblings lying over the same 880 by 220 area, so two
// groups active together would draw over each other. A negative y moves the card down from the
// parent's top edge.
ProgressUIModel* Block(const std::string& name, lp::GameObject* parent, float y, const std::string& title,
                       bool isEducation) {
    lp::GameObject* object =
        uikit::Image(name, parent, {0.5f, 1.0f}, {900, 320}, kBlock, {0, y})->gameObject();
    auto* block = object->AddComponent<ProgressUIModel>();
    // The same flag decides below whether the second button gets a price, and later tells
    // ChangesProgressStruct whether there is a price text to write.
    block->_isEducation = isEducation;
    uikit::LocalizedText("Title", object, {0.5f, 1.0f}, {840, 50}, kLabels, title, 32, uikit::kLightText,
                         {0, -40});

    lp::GameObject* closed = uikit::Rect("CloseBlock", object, {0.5f, 0.4f}, {880, 220});
    block->_closeBlock = closed;
    // The lock hangs on the card itself and not on the "CloseBlock" group, because the state that
    // waits for a skill shows it too while "CloseBlock" stays off.
    block->_closeImageBlock =
        uikit::Image("CloseImage", object, {0.0f, 0.4f}, {70, 70}, lp::Color::white(), {70, 0})->gameObject();
    block->_closeImageBlock->GetComponent<lp::Image>()->SetSprite("HomeScene/SelfDevelopment/lock");
    block->_professionName = Label("Name", closed, {0.5f, 0.65f}, {700, 50}, 30);
    block->_openLevel = uikit::LocalizedText("OpenLevel", closed, {0.5f, 0.3f}, {700, 50},
                                             ProgressUIModel::kTable, "progress_open_level", 28);
    // Registering "level" now means ChangesBlockState can simply set it later. The starting 0 is
    // not seen, as that method hides the line when the level is 0.
    block->_openLevel->AddIntVariable("level", 0);

    lp::GameObject* waiting = uikit::Rect("CloseBlockMClass", object, {0.5f, 0.4f}, {880, 220});
    block->_closeBlockMClass = waiting;
    block->_MclassName = Label("MClassName", waiting, {0.5f, 0.8f}, {700, 50}, 30);
    block->_skillName = Label("SkillName", waiting, {0.5f, 0.5f}, {700, 50}, 26);
    block->_goToCloseButton =
        ProgressButton("GoToButton", waiting, {0.5f, 0.0f}, {0, 40}, "progress_go", kButton);

    lp::GameObject* start = uikit::Rect("StartBlock", object, {0.5f, 0.4f}, {880, 220});
    block->_startBlock = start;
    block->_startValueText = Label("Name", start, {0.5f, 0.7f}, {800, 50}, 30);
    block->_goToPreviewButton =
        ProgressButton("GoToButton", start, {0.5f, 0.0f}, {0, 50}, "progress_go", kButton);

    lp::GameObject* running = uikit::Rect("ProgressInfoBlock", object, {0.5f, 0.4f}, {880, 220});
    block->_progressInfoBlock = running;
    block->_progressProfessionName = Label("Name", running, {0.5f, 0.85f}, {800, 50}, 30);
    // Name, bar and time stacked above the buttons.
    lp::GameObject* bar = uikit::Image("Bar", running, {0.5f, 0.64f}, {760, 26}, kBarBack)->gameObject();
    // The fill is as wide as its bar, and the visible part comes from the fill amount: 0.25 shows
    // 190 of the 760 units. It starts at 0 until the first running state is written.
    block->_progressBlock = uikit::Image("Fill", bar, {0.5f, 0.5f}, {760, 26}, kBarFill);
    block->_progressBlock->SetFillMethod(lp::FillMethod::Horizontal);
    block->_progressBlock->SetFillAmount(0);
    block->_trainingTime = Label("Time", running, {0.5f, 0.48f}, {500, 40}, 26);
    block->_GoToButton =
        ProgressButton("GoToButton", running, {0.5f, 0.0f}, {-140, 40}, "progress_go", kButton);
    // One button serves two purposes: in the education card it cancels the course, in the others
    // it speeds the training up for diamonds.
    block->_speedUpButton = ProgressButton("SpeedUpButton", running, {0.5f, 0.0f}, {140, 40},
                                           isEducation ? "progress_cancel" : "progress_speed_up", kSecond);
    if (!isEducation) {
        lp::GameObject* speedUp = block->_speedUpButton->gameObject();
        // The caption moves 30 units left to leave the button's right side to the price and the
        // diamond icon.
        speedUp->Find("Label")->GetComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {240, 76}, {-30, 0});
        // ChangesProgressStruct looks this child up by the name "Value" to write the price. Under
        // another name the lookup would find nothing and the price would stay blank.
        Label("Value", speedUp, {1.0f, 0.5f}, {70, 60}, 28, {-55, 0});
        uikit::Image("Diamond", speedUp, {1.0f, 0.5f}, {28, 28}, lp::Color::white(), {-18, 0})
            ->SetSprite("HomeScene/Assets/diamonds");
    }
    // Leaves the card with just its title showing until ProgressPanelContent picks a state, so the
    // groups are not seen piled on each other.
    block->AllCloseElements();
    return block;
}

}  // namespace

// Does nothing when the popup is missing, when it carries no ProgressPanel, or when the context
// has isLearn set. The panel component therefore has to be on the popup before this call.
void BuildProgressPanelContent(const HomePanelContext& context) {
    lp::GameObject* popup = context.home.progressPanel.get();
    if (popup == nullptr || context.isLearn) return;
    auto* panel = popup->GetComponent<ProgressPanel>();
    if (panel == nullptr) return;

    lp::GameObject* window = uikit::Image("Window", popup, {0.5f, 0.5f}, {1000, 1200}, kWindow)->gameObject();
    uikit::LocalizedText("Title", window, {0.5f, 1.0f}, {900, 70}, kLabels, "progress_title", 40,
                         uikit::kLightText, {0, -55});
    lp::GameObject* sort = uikit::Rect("SortBlock", window, {0.5f, 1.0f}, {900, 1020}, {0, -620});
    // The fields are set after the component is added, so an OnEnable that ran during AddComponent
    // would find them empty. Rebuild copes with that, as it tests each reference before using it.
    auto* content = popup->AddComponent<ProgressPanelContent>();
    content->_progressPanel = panel;
    content->_footerActivityBlock = context.home.footer;
    // Rebuild remembers this rectangle's size as the full size and shrinks it while a block is
    // hidden.
    content->_sortBlock = sort->GetComponent<lp::RectTransform>();
    // The cards are 320 high and set 340 apart (-160, -500, -840), which leaves a gap of 20
    // between neighbours.
    content->_mClassBlock = Block("MClassBlock", sort, -160, "progress_mclass", false);
    content->_educationBlock = Block("EducationBlock", sort, -500, "progress_education", true);
    content->_skillBlock = Block("SkillBlock", sort, -840, "progress_skill", false);
    // Both listeners below capture this Ref and test it on each click, so a click with no panel
    // behind it does nothing.
    const lp::Ref<ProgressPanel> panelRef = panel;
    uikit::Button("CloseButton", window, {1.0f, 1.0f}, {80, 80}, "✕",
                  [panelRef] {
                      if (panelRef) panelRef->ClosePanel();
                  },
                  kSecond, {-60, -55});

    // The self-development button with its badge, on the home screen.
    lp::GameObject* canvas = lp::FindObject("HomeCanvas");
    // By now the popup itself is complete; without the canvas just the button that opens it is
    // left out.
    if (canvas == nullptr) {
        lp::Log::Error("ProgressPanel: no home canvas for the self-development button");
        return;
    }
    lp::GameObject* button =
        uikit::Image("SelfDevelopmentButton", canvas, {0.09f, 0.76f}, {150, 150}, kBlock)->gameObject();
    button->AddComponent<lp::Button>()->onClick.AddListener([panelRef] {
        if (panelRef) panelRef->OpenPanel();
    });
    auto* marker = button->AddComponent<MarkerProgress>();
    marker->_mainIcon = uikit::Image("Icon", button, {0.5f, 0.5f}, {110, 110}, lp::Color::white());
    marker->_mainIcon->SetSprite(MarkerProgress::PATH_PROJECT_SELF_DEVELOPMENT_ICON + "icon");
    lp::Image* badge =
        uikit::Image("MarkerProgress", button, {1.0f, 1.0f}, {84, 44}, lp::Color::white(), {-20, -10});
    // The marker gets the badge and its count text here but no number; nothing in this function
    // writes one.
    marker->_backgroundImage = badge;
    marker->_progressMarker = Label("Count", badge->gameObject(), {0.5f, 0.5f}, {84, 44}, 24);
}
