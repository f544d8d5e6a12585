/*
 * Builds the achievements screen in code and connects its components. BuildAchievementsPanel
 * creates the loaders, the stage row, the card column, the updater and the footer badge, and gives
 * the two panels MakeStageCard and MakeAchievementCard as templates. The panels call these once
 * per card, with their content object as parent. Cards come out inactive and with empty values;
 * the panel's render step fills and shows them.
 */
#include "goals/AchievementsPanelBuilder.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/UiKit.h"
#include "goals/AchievementsCatalogueLoaders.h"
#include "goals/AchievementsPanel.h"
#include "goals/AllUpdateAchievementsSystem.h"
#include "goals/MarkerAchievements.h"
#include "goals/UpdatePanelAchievements.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The localization table behind the localized texts and the button built here.
constexpr const char* kTable = "TargetsPanel";
// The side rail's achievements button (the home frame tags each feature button with its acronym).
constexpr const char* kAchievementsButtonTag = "scene_achievements";
// A bar's look when full; the stage card's mark of a stage done.
const std::string kFullProgressBar = "HomeScene/Achievements/full_progress_bar";
const std::string kStageDone = "HomeScene/Achievements/stage_done";
const lp::Color kCard = uikit::kPanel;
const lp::Color kBarBack = lp::Color::FromRgb(0x3A4357);
const lp::Color kBar = lp::Color::FromRgb(0x5FC27E);
const lp::Color kDone = lp::Color::FromRgb(0x5FC27E);

// Makes two images with the same anchor, size and position: a fixed back and the bar, which is
// returned. Callers change only the bar, so the back shows through where it isn't filled.
lp::Image* Bar(lp::GameObject* parent, const std::string& name, lp::Vector2 anchor, lp::Vector2 size,
               lp::Vector2 position, lp::Color color) {
    uikit::Image(name + "Back", parent, anchor, size, kBarBack, position);
    lp::Image* bar = uikit::Image(name, parent, anchor, size, color, position);
    bar->SetFillMethod(lp::FillMethod::Horizontal);
    // Starts empty; the panel's render step sets the real share.
    bar->SetFillAmount(0);
    // Keeps the bar from taking clicks, as it is there only to be seen.
    bar->SetRaycastTarget(false);
    return bar;
}

// A reward block: its picture and its "Value" text.
lp::GameObject* RewardBlock(const std::string& name, lp::GameObject* parent, lp::Vector2 position,
                            const std::string& picture) {
    lp::GameObject* block = uikit::Rect(name, parent, {1.0f, 1.0f}, {200, 56}, position);
    uikit::ShowPicture(uikit::Image("Icon", block, {0.0f, 0.5f}, {48, 48}, lp::Color::white(), {28, 0}),
                       picture);
    // The child must keep the name Value: the panel's ShowReward looks it up by that name and
    // writes the amount into it.
    uikit::Text("Value", block, {0.0f, 0.5f}, {140, 50}, "", 30, uikit::kLightText, {130, 0});
    // Hidden until ShowReward finds a reward other than 0.
    block->SetActive(false);
    return block;
}

AchievementsTemplate* MakeAchievementCard(lp::GameObject* parent) {
    lp::GameObject* object =
        uikit::Image("AchievementsTemplate", parent, {0.5f, 1.0f}, {1000, 250}, kCard)->gameObject();
    // Inactive from the start, so the empty card isn't seen; RenderAchievements activates it once
    // filled.
    object->SetActive(false);
    auto* card = object->AddComponent<AchievementsTemplate>();
    card->Icon = uikit::Image("Icon", object, {0.0f, 0.5f}, {150, 150}, lp::Color::white(), {100, 0});
    card->Name = uikit::Text("Name", object, {0.0f, 1.0f}, {520, 50}, "", 34, uikit::kLightText, {460, -40});
    card->Name->SetAlignment(lp::TextAlign::MiddleLeft);
    card->Description =
        uikit::Text("Description", object, {0.0f, 1.0f}, {520, 70}, "", 26, uikit::kMutedText, {460, -100});
    card->Description->SetAlignment(lp::TextAlign::MiddleLeft);
    card->StageText =
        uikit::Text("StageText", object, {1.0f, 1.0f}, {100, 50}, "", 34, uikit::kLightText, {-60, -40});
    card->IconProgress = Bar(object, "IconProgress", {0.0f, 0.0f}, {540, 40}, {470, 60}, kBar);
    // Has the bar's anchor, size and position, so a text such as 30 / 120 lies over the bar.
    card->ValueProgress =
        uikit::Text("ValueProgress", object, {0.0f, 0.0f}, {540, 40}, "", 26, uikit::kLightText, {470, 60});
    // The rewards above the button that collects them, clear of it.
    card->MoneyBlock = RewardBlock("MoneyBlock", object, {-130, -95}, "HomeScene/Assets/money");
    card->DiamondsBlock = RewardBlock("DiamondsBlock", object, {-130, -145}, "HomeScene/Assets/diamonds");
    // The handler is empty because the achievement isn't known yet; RenderAchievements adds the
    // real listener and decides whether the button shows.
    lp::GameObject* pickup = uikit::LocalizedButton("PickupBtn", object, {1.0f, 0.0f}, {220, 64}, kTable,
                                                    "achievement_pickup", [] {}, uikit::kButton, {-130, 40});
    pickup->SetActive(false);
    card->PickupBtn = pickup->GetComponent<lp::Button>();
    return card;
}

// The card carries two blocks of its full size, one for a collected stage and one for a stage in
// progress. They cover the same area, so Render must show exactly one of them.
CategoryAchievementsTemplate* MakeStageCard(lp::GameObject* parent) {
    lp::GameObject* object =
        uikit::Image("CategoryAchievementsTemplate", parent, {0.0f, 0.5f}, {184, 280}, kCard)->gameObject();
    object->SetActive(false);
    auto* card = object->AddComponent<CategoryAchievementsTemplate>();

    lp::GameObject* done = uikit::Rect("DoneBlock", object, {0.5f, 0.5f}, {184, 280});
    uikit::ShowPicture(uikit::Image("Icon", done, {0.5f, 0.6f}, {96, 96}, kDone), kStageDone);
    uikit::LocalizedText("Label", done, {0.5f, 0.2f}, {170, 50}, kTable, "stage_done", 26);
    done->SetActive(false);
    card->DoneBlock = done;

    lp::GameObject* progress = uikit::Rect("ProgressBlock", object, {0.5f, 0.5f}, {184, 280});
    card->ProgressBlock = progress;
    card->ValueProgress =
        uikit::Text("ValueProgress", progress, {0.5f, 1.0f}, {170, 70}, "", 48, uikit::kLightText, {0, -50});
    uikit::LocalizedText("Caption", progress, {0.5f, 1.0f}, {180, 40}, kTable, "stage_achievements", 22,
                         uikit::kMutedText, {0, -105});
    // Starts in the progress colour; Render sets the colour again, to the ready one when the stage
    // is reached.
    card->ImageProgress = Bar(progress, "ImageProgress", {0.5f, 0.5f}, {150, 20}, {0, -10},
                              AchievementsCategoryPanel::kProgressColor);
    // Sits at the same anchor and offset as the button below, so the two must not be visible
    // together; Render hides one when it shows the other.
    lp::GameObject* reward = uikit::Rect("BlockReward", progress, {0.5f, 0.0f}, {170, 60}, {0, 50});
    uikit::ShowPicture(uikit::Image("Icon", reward, {0.0f, 0.5f}, {40, 40}, lp::Color::white(), {30, 0}),
                       "HomeScene/Assets/diamonds");
    card->RewardValue =
        uikit::Text("RewardValue", reward, {0.0f, 0.5f}, {110, 50}, "", 28, uikit::kLightText, {110, 0});
    card->BlockReward = reward;
    // The label is empty and not localized because Render writes the reward amount there. The
    // click handler is added there as well, once the stage is known.
    lp::GameObject* pickup =
        uikit::Button("PickupBtn", progress, {0.5f, 0.0f}, {170, 64}, "", [] {}, uikit::kButton, {0, 50});
    uikit::ShowPicture(uikit::Image("Icon", pickup, {0.0f, 0.5f}, {36, 36}, lp::Color::white(), {28, 0}),
                       "HomeScene/Assets/diamonds");
    // The button's own label becomes the amount text, narrowed and moved 24 to the right to leave
    // room for the diamond icon. Without a label RewardValueBtn stays unset, which the panel's
    // SetText tolerates.
    if (lp::GameObject* label = pickup->Find("Label")) {
        card->RewardValueBtn = label->GetComponent<lp::Text>();
        if (auto* rect = label->GetComponent<lp::RectTransform>())
            rect->Place({0.5f, 0.5f}, {110, 60}, {24, 0});
    }
    pickup->SetActive(false);
    card->PickupBtn = pickup->GetComponent<lp::Button>();
    return card;
}

// A column of its children, as tall as they are.
lp::GameObject* Column(const std::string& name, lp::GameObject* parent, float width) {
    // The height of 0 is only a start, since fitContent sizes the column from its children: two
    // cards of 250 with the spacing of 20 make 520.
    lp::GameObject* column = uikit::Rect(name, parent, {0.5f, 1.0f}, {width, 0});
    auto* layout = column->AddComponent<lp::VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = lp::ChildAlignment::UpperCenter;
    layout->fitContent = true;
    return column;
}

}  // namespace

void BuildAchievementsPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    // Leaves before anything is created, so in learn mode, or without a list or panel, the
    // catalogue loaders aren't added either.
    if (list == nullptr || !context.shell.panel || context.isLearn) return;
    // The parent for objects that work apart from this panel: the home panels' object where there
    // is one, else the panel's own list.
    lp::GameObject* always = context.home.homePanels ? context.home.homePanels.get() : list;

    // The catalogues load and the sync starts with the scene.
    lp::GameObject* services = lp::GameObject::Create("AchievementsServices", always);
    services->AddComponent<LoadGetAllAchievements>();
    services->AddComponent<AchievementsLoadACountStages>();
    services->AddComponent<AllUpdateAchievementsSystem>();

    uikit::LocalizedText("Title", list, {0.5f, 1.0f}, {1000, 70}, kTable, "achievements_title", 44);

    // The count stages, side by side under the number of earned achievements.
    lp::GameObject* stages = uikit::Rect("AchievementsCategoryPanel", list, {0.5f, 1.0f}, {1000, 380});
    uikit::LocalizedText("EarnedLabel", stages, {0.0f, 1.0f}, {760, 50}, kTable, "achievements_earned", 30,
                         uikit::kMutedText, {390, -30});
    // Reads 0 until the first UpdateCategoryPanel writes the number of earned achievements.
    lp::Text* count = uikit::Text("ValueEndCountAchievements", stages, {1.0f, 1.0f}, {200, 50}, "0", 36,
                                  uikit::kLightText, {-110, -30});
    lp::GameObject* stageRow = uikit::Rect("StageContent", stages, {0.5f, 0.0f}, {1000, 290}, {0, 150});
    auto* row = stageRow->AddComponent<lp::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = lp::ChildAlignment::MiddleCenter;
    auto* categoryPanel = stages->AddComponent<AchievementsCategoryPanel>();
    categoryPanel->_contentCreateACountStage = stageRow;
    categoryPanel->_valueEndCountAchievements = count;
    // The panel calls this once for each stage on every redraw, so MakeStageCard must return a
    // fresh card and keep no state between calls.
    categoryPanel->_templateAchivements = MakeStageCard;

    lp::GameObject* cards = Column("AllAchievements", list, 1000);
    // Put on the panel object itself, so that OnEnable runs when that object is shown. Its fields
    // are set after it is added; until then UpdatePanel makes no cards without a parent or
    // template and skips a missing stage panel.
    auto* panel = context.shell.panel->AddComponent<AchievementsPanel>();
    panel->_contentCreateAllAchievements = cards;
    panel->_templateAchivements = MakeAchievementCard;
    // Lets UpdatePanel redraw the stages too, so one call refreshes both lists.
    panel->achievementsCategoryPanel = categoryPanel;
    panel->_fullProgressBar = kFullProgressBar;
    // The list holds the title, the stages and the cards, so moving it back to its start resets
    // them together.
    panel->_scrollContent = list;

    // Lives under the shared parent and not on the panel object, and gets references to both
    // panels it updates.
    auto* updater =
        lp::GameObject::Create("UpdatePanelAchievements", always)->AddComponent<UpdatePanelAchievements>();
    updater->_achievementsPanel = panel;
    updater->achievementsCategoryAPanel = categoryPanel;

    // The badge finds the achievements button when it starts.
    if (context.home.footer) {
        // Without a footer there is no button to mark, so no badge is made.
        lp::GameObject* badge = uikit::Rect("MarkerAchievements", context.home.footer->gameObject(),
                                            {1.0f, 1.0f}, {44, 44}, {-10, -10});
        auto* marker = badge->AddComponent<MarkerAchievements>();
        marker->_buttonTag = kAchievementsButtonTag;
        lp::GameObject* main =
            uikit::Image("Badge", badge, {0.5f, 0.5f}, {44, 44}, uikit::kErrorText)->gameObject();
        // The marker component sits on the outer object and the visible part is this child. Hiding
        // the child leaves the component's own object active.
        marker->MainMarker = main;
        marker->_markerText = uikit::Text("Count", main, {0.5f, 0.5f}, {44, 44}, "", 24);
        // Hidden at first, so no empty count shows before the marker has one to display.
        main->SetActive(false);
    }
}
