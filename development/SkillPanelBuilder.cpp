/*
 * Assembles the skill panel inside the home screen's shell, in a real and a tutorial form.
 * BuildSkillPanel adds the panel's components, fills the header and gives OpenSkillPanel a factory
 * that makes a card through MakeSkillCard. The helpers above it make the card's marks, buttons and
 * cost items, and the references stored in card and panel are how later code reaches them. The
 * tutorial form hooks into LearnGameLinks and returns early; the real one registers itself and
 * creates the skill services.
 */
#include "development/SkillPanelBuilder.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LearnGameLinks.h"
#include "core/LocalizeStringEvent.h"
#include "core/MoveContentPoint.h"
#include "core/UiKit.h"
#include "development/DevelopmentUi.h"
#include "development/EntryUpdateSkill.h"
#include "development/GetPropertyIcon.h"
#include "development/HelpSkill.h"
#include "development/LoadLifestyles.h"
#include "development/OpenSkillPanel.h"
#include "development/SkillBtn.h"
#include "development/SkillLoad.h"
#include "development/SkillModelUI.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PPPlayerEvents.h"

namespace {

using namespace developmentui;
constexpr const char* kTable = "SkillPanel";
const lp::Color kYellow = lp::Color::FromRgb(0xF5C542);
// Used both for the card's size and for the scroll step in BuildSkillPanel, so a change here keeps
// the two in agreement.
constexpr float kCardHeight = 380;

// A round mark of its colour (a plain white circle, tinted).
lp::GameObject* Dot(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 position,
                    lp::Color color, float size = 24) {
    lp::Image* image = uikit::Image(name, parent, anchor, {size, size}, color, position);
    image->SetSprite(kDot);
    // Marks take no touches, so one lying on a button's corner does not catch the tap meant for
    // the button.
    image->SetRaycastTarget(false);
    lp::GameObject* dot = image->gameObject();
    // Each mark starts hidden and stays so until the code that drives the card shows it.
    dot->SetActive(false);
    return dot;
}

// Makes a tinted image with a button, a localized title and a guidance arrow above it. Pass title
// to get the text back for later changes, or nullptr when the caller has no use for it.
lp::Button* SkillButton(const std::string& name, lp::GameObject* parent, lp::Vector2 position,
                        lp::Vector2 size, const std::string& entry, lp::Color color,
                        lp::Ref<lp::Text>* title) {
    lp::GameObject* object = uikit::Image(name, parent, {0.5f, 0.5f}, size, color, position)->gameObject();
    auto* button = object->AddComponent<lp::Button>();
    LocalizeStringEvent* label = uikit::LocalizedText("Title", object, {0.5f, 0.5f}, size, kTable, entry, 28);
    if (title) *title = label->gameObject()->GetComponent<lp::Text>();
    uikit::GuidanceArrow("IndexArrowImageBlock", object, {0.5f, 1.0f}, {60, 60}, {0, 40});
    return button;
}

// Builds one cost entry at offset x from the left edge of the parent and returns references to its
// parts, which the caller must store to reach them later.
SkillCostItem CostItem(lp::GameObject* parent, const std::string& name, float x) {
    SkillCostItem item;
    lp::GameObject* object = uikit::Rect(name, parent, {0.0f, 0.5f}, {220, 90}, {x, 0});
    item.mark = uikit::Image("Mark", object, {0.0f, 0.3f}, {16, 36}, lp::Color::white(), {10, 0});
    item.value = Label("Value", object, {0.5f, 0.3f}, {190, 44}, 28);
    lp::GameObject* top = uikit::Rect("TopData", object, {0.5f, 0.85f}, {220, 36});
    item.topData = top;
    item.topMark = uikit::Image("Mark", top, {0.0f, 0.5f}, {12, 28}, lp::Color::white(), {10, 0});
    item.topValue = Label("Value", top, {0.5f, 0.5f}, {190, 34}, 22);
    // The bonus part is hidden at first; showing it is left to the code that fills in the costs.
    top->SetActive(false);
    return item;
}

// The name matters: SkillBtn sits on the same object and reads its skill id from that name in
// Start. homePanels is used for a tutorial card and ignored otherwise.
SkillModelUI* MakeSkillCard(lp::GameObject* parent, const std::string& name,
                            const lp::Ref<OpenSkillPanel>& panel, bool isLearn,
                            const lp::Ref<lp::GameObject>& homePanels) {
    lp::Image* background = uikit::Image(name, parent, {0.5f, 1.0f}, {1000, kCardHeight}, kCard);
    lp::GameObject* object = background->gameObject();
    auto* card = object->AddComponent<SkillModelUI>();
    card->Background = background;
    lp::GameObject* iconBlock = uikit::Rect("IconBlock", object, {0.0f, 1.0f}, {130, 130}, {90, -90});
    card->_parentIconBlock = iconBlock;
    card->_iconBlock = uikit::Image("Icon", iconBlock, {0.5f, 0.5f}, {120, 120}, lp::Color::white());
    card->LabelTitle = Label("LabelTitle", object, {0.5f, 1.0f}, {640, 50}, 32, {60, -50});
    lp::GameObject* assets = uikit::Rect("AssetsActive", object, {0.5f, 1.0f}, {700, 90}, {60, -130});
    // The items are 220 wide and 230 apart (110, 340, 570), which leaves a gap of 10 between
    // neighbours.
    card->Money = CostItem(assets, "Money", 110);
    card->FreeTime = CostItem(assets, "FreeTime", 340);
    card->Health = CostItem(assets, "Health", 570);
    card->LevelProgress = Label("LevelProgress", object, {0.0f, 1.0f}, {300, 40}, 26, {230, -215});
    card->FullLevelProgressImage = Dot("FullLevelProgressImage", object, {0.0f, 1.0f}, {60, -215}, kGreen);
    // Shares its place with FullLevelProgressImage, so the two are meant as alternatives; shown
    // together they would overlap.
    card->RedCircle = Dot("RedCircle", object, {0.0f, 1.0f}, {60, -215}, kRed);
    card->TimerIcon = Dot("TimerIcon", object, {0.0f, 0.0f}, {50, 60}, lp::Color::white(), 36);
    // Replaces the round sprite that Dot set; the white tint leaves the picture's own colours
    // unchanged.
    card->TimerIcon->GetComponent<lp::Image>()->SetSprite("HomeScene/SkillPanel/timer");
    card->TimerText = Label("TimerText", object, {0.0f, 0.0f}, {260, 40}, 26, {200, 60});
    card->StudyStateBlock = Dot("StudyStateBlock", object, {1.0f, 1.0f}, {-60, -40}, kYellow, 40);
    // Same place and size as StudyStateBlock, so showing both would put one over the other.
    // Improved sits 50 further left and can appear beside either.
    card->SelectedElement = Dot("SelectedElement", object, {1.0f, 1.0f}, {-60, -40}, kGreen, 40);
    card->Improved = Dot("Improved", object, {1.0f, 1.0f}, {-110, -40}, kYellow, 40);
    card->HelpStudyRedIcon = Dot("HelpStudyRedIcon", object, {1.0f, 0.0f}, {-30, 100}, kRed, 20);

    lp::GameObject* buttons = uikit::Rect("Buttons", object, {1.0f, 0.0f}, {620, 90}, {-320, 60});
    card->StudyBtn =
        SkillButton("StudyBtn", buttons, {160, 0}, {260, 80}, "study", kButton, &card->StudyTitle);
    card->SelectBtn = SkillButton("SelectBtn", buttons, {160, 0}, {260, 80}, "select", kButton, nullptr);
    card->ImprovementBtn =
        SkillButton("ImprovementBtn", buttons, {-140, 0}, {260, 80}, "improve", kSecond, nullptr);
    card->HelpImprovementRedIcon =
        Dot("HelpImprovementRedIcon", card->ImprovementBtn->gameObject(), {1.0f, 1.0f}, {-6, -6}, kRed, 20);
    // Lies exactly on the red help mark, so the red and yellow hints share one corner of the
    // improve button.
    card->HelpImprovementYellowIcon = Dot("HelpImprovementYellowIcon", card->ImprovementBtn->gameObject(),
                                          {1.0f, 1.0f}, {-6, -6}, kYellow, 20);
    card->FastLearnedBtn =
        SkillButton("FastLearnedBtn", buttons, {-140, 0}, {260, 80}, "fast_learn", kSecond, &card->FastTitle);
    lp::GameObject* fast = card->FastLearnedBtn->gameObject();
    card->FastTitle->gameObject()->GetComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {260, 80},
                                                                            {-30, 0});
    // The price ends where the diamond begins.
    card->FastPrice = Label("Price", fast, {1.0f, 0.5f}, {80, 60}, 28, {-82, 0});
    // Right alignment keeps the last digit beside the diamond whatever the price's length. From
    // the button's right edge, the 80-wide box centred at -82 ends at -42, and the 30-wide diamond
    // centred at -20 starts at -35.
    card->FastPrice->SetAlignment(lp::TextAlign::MiddleRight);
    uikit::Image("Diamond", fast, {1.0f, 0.5f}, {30, 30}, lp::Color::white(), {-20, 0})
        ->SetSprite("HomeScene/Assets/diamonds");
    // Select and improve start hidden because study and fast learning occupy the same two places.
    card->SelectBtn->gameObject()->SetActive(false);
    card->ImprovementBtn->gameObject()->SetActive(false);

    auto* buttonsLogic = object->AddComponent<SkillBtn>();
    buttonsLogic->_card = card;
    buttonsLogic->_openSkillPanel = panel;
    buttonsLogic->_isLearn = isLearn;
    if (isLearn) buttonsLogic->_learnHomePanels = homePanels;
    // The listeners hold a reference that they test before use, since a raw pointer would dangle
    // if the component were destroyed before a click arrived.
    const lp::Ref<SkillBtn> self = buttonsLogic;
    card->StudyBtn->onClick.AddListener([self] {
        if (self) self->Study();
    });
    card->SelectBtn->onClick.AddListener([self] {
        if (self) self->SelectSkill();
    });
    card->ImprovementBtn->onClick.AddListener([self] {
        if (self) self->ImproveSkill();
    });
    card->FastLearnedBtn->onClick.AddListener([self] {
        if (self) self->FastLearnedClick();
    });
    return card;
}

}  // namespace

// Needs both the shell's list and its panel object; without either it returns before adding
// anything. The home part of the context supplies the footer and the panels' container.
void BuildSkillPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panelObject = context.shell.panel.get();
    if (list == nullptr || panelObject == nullptr) return;

    auto* panel = panelObject->AddComponent<OpenSkillPanel>();
    panel->_panel = panelObject;
    panel->_openSkillPanel = context.shell.sheet;
    panel->_contentSkill = list;
    panel->_footer = context.home.footer;
    auto* help = panelObject->AddComponent<HelpSkill>();
    help->_parentSkillTemplate = list;
    auto* mover = list->AddComponent<MoveContentPoint>();
    const auto* column = list->GetComponent<lp::VerticalLayoutGroup>();
    // One row is a card plus the column's spacing: with a spacing of 20 the step is 380 + 20 =
    // 400. A list without a vertical layout counts as spacing 0.
    mover->rowStep = kCardHeight + (column ? column->spacing : 0);
    help->_moveContentPoint = mover;
    panel->_openHelpSkill = help;
    auto* icons = panelObject->AddComponent<GetPropertyIcon>();
    // Type 7 gets no entry here; type 8, for example, maps to the picture ending in
    // property_type_8.
    for (int type : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        icons->_icons[type] = "HomeScene/PropertyType/property_type_" + std::to_string(type);
    panel->_getPropertyIcon = icons;

    lp::GameObject* header = uikit::Rect("Header", list, {0.5f, 1.0f}, {1000, 150});
    panel->TitleT = Label("Title", header, {0.5f, 1.0f}, {900, 60}, 40, {0, -35});
    // The lifestyle totals, each after the picture of what it counts.
    const struct {
        const char* name;
        float x;
        const char* icon;
        // Points at the panel's own field, so the loop below stores each new label straight into
        // the panel.
        lp::Ref<lp::Text>* text;
    } totals[] = {{"TotalMoney", 0.2f, "HomeScene/Assets/money", &panel->_totalMoney},
                  {"TotalTime", 0.5f, "HomeScene/Assets/time", &panel->_totalTime},
                  {"TotalLife", 0.8f, "HomeScene/Assets/health", &panel->_totalLife}};
    for (const auto& total : totals) {
        *total.text = Label(total.name, header, {total.x, 0.0f}, {200, 50}, 28, {30, 40});
        lp::Image* icon = uikit::Image(std::string(total.name) + "Icon", header, {total.x, 0.0f}, {40, 40},
                                       lp::Color::white(), {-50, 40});
        icon->SetSprite(total.icon);
        icon->SetRaycastTarget(false);
    }
    const lp::Ref<OpenSkillPanel> panelRef = panel;
    // The tutorial's copy leads on to the tutorial's master-class copy beside it.
    const bool isLearn = context.isLearn;
    const lp::Ref<lp::GameObject> homePanels = context.home.homePanels;
    // The factory runs after this function has returned, so it captures copies of the references
    // and the flag rather than the context, which may be gone by then.
    panel->_skillTemplate = [panelRef, isLearn, homePanels](lp::GameObject* parent, const std::string& name) {
        return MakeSkillCard(parent, name, panelRef, isLearn, homePanels);
    };

    if (context.isLearn) {
        // The copy sums up the lifestyles the tutorial's profile copy shows.
        panel->_profile = [homePanels]() -> const PPPlayerEvents* {
            // Looked up afresh on each call, so a missing container, panel or component yields
            // nullptr instead of a stale pointer.
            lp::GameObject* profile =
                homePanels ? homePanels->Find(HomePanelNames::ProfilePlayerPanel) : nullptr;
            return profile ? profile->GetComponent<PPPlayerEvents>() : nullptr;
        };
        // This link is stored outside the panel and can be called after the panel is destroyed,
        // hence the test and the log line.
        LearnGameLinks::Get().OpenSkillCopy = [panelRef](int categoryId) {
            if (panelRef)
                panelRef->OpenSkillPanels(categoryId);
            else
                lp::Log::Info("OpenSkillCopy: the tutorial's skill copy is gone");
        };
        // Leaving here keeps the tutorial's copy from being registered as the panel and from
        // creating a second set of loaders.
        return;
    }
    OpenSkillPanel::Register(panel);
    // The catalogues' loaders and the completion check live in the home scene, apart from the
    // panels' container, which is hidden at times.
    lp::GameObject* host = lp::GameObject::Create("SkillServices");
    host->AddComponent<LoadLifestyles>();
    host->AddComponent<SkillLoad>();
    // The completion check gets the real panel, which is why this comes after the tutorial's
    // return.
    host->AddComponent<EntryUpdateSkill>()->_openSkillPanel = panel;
}
