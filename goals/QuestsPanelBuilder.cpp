/*
 * Builds the quests sheet in code: a title and a column for the cards, then an OpenQuests
 * component wired to them, then the services and the badge. No card is made here; the panel
 * receives MakeQuestCard as its factory for them. Cards and badge start with their changing parts
 * hidden, to be switched on once there is something to show. In learn mode only the sheet and its
 * panel are built.
 */
#include "goals/QuestsPanelBuilder.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/UiKit.h"
#include "goals/MarkerQuests.h"
#include "goals/OpenQuests.h"
#include "goals/QuestConst.h"
#include "goals/QuestsLoaders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Text.h"
#include "player/OpenShop.h"

namespace {

constexpr const char* kTable = QuestConst::LOC_TABLE_KEY;
// The footer's quests button (the home frame tags each feature button with its acronym).
constexpr const char* kQuestsButtonTag = "scene_quests";
// Shared by the card, the column's layout and the panel's cell fields, so the distance from one
// card to the next is 260 + 20 = 280 in each of them; a size written elsewhere would put them out
// of step.
constexpr float kCardHeight = 260;
constexpr float kCardSpacing = 20;

// Returns the block hidden with an empty "Value" text, so whoever shows it must fill in the amount
// as well.
lp::GameObject* RewardBlock(const std::string& name, lp::GameObject* parent, lp::Vector2 position,
                            const std::string& picture) {
    lp::GameObject* block = uikit::Rect(name, parent, {0.0f, 0.0f}, {180, 50}, position);
    uikit::ShowPicture(uikit::Image("Icon", block, {0.0f, 0.5f}, {44, 44}, lp::Color::white(), {26, 0}),
                       picture);
    uikit::Text("Value", block, {0.0f, 0.5f}, {120, 46}, "", 28, uikit::kLightText, {116, 0});
    block->SetActive(false);
    return block;
}

// The click handler is empty at this point and the button hidden; the action has to be attached
// when the card is filled for its quest.
lp::Button* CardButton(const std::string& name, lp::GameObject* parent, const std::string& key,
                       lp::Vector2 position, lp::Color color = uikit::kButton) {
    lp::GameObject* button = uikit::LocalizedButton(
        name, parent, {1.0f, 0.0f}, {220, 70}, kTable, key, [] {}, color, position);
    button->SetActive(false);
    return button->GetComponent<lp::Button>();
}

QuestsTemplate* MakeQuestCard(lp::GameObject* parent) {
    lp::GameObject* object =
        uikit::Image("QuestsTemplate", parent, {0.5f, 1.0f}, {1000, kCardHeight}, uikit::kPanel)
            ->gameObject();
    object->SetActive(false);
    auto* card = object->AddComponent<QuestsTemplate>();
    card->IconTarget =
        uikit::Image("IconTarget", object, {0.0f, 0.5f}, {150, 150}, lp::Color::white(), {100, 10});
    card->TitleT =
        uikit::Text("TitleT", object, {0.0f, 1.0f}, {560, 80}, "", 30, uikit::kLightText, {470, -55});
    card->TitleT->SetAlignment(lp::TextAlign::MiddleLeft);
    card->DescriptionT =
        uikit::Text("DescriptionT", object, {0.0f, 1.0f}, {560, 40}, "", 26, uikit::kMutedText, {470, -118});
    card->DescriptionT->SetAlignment(lp::TextAlign::MiddleLeft);
    // Level and ad counters share one position, so at most one of the two should carry text on a
    // card.
    card->CountLevelTxt =
        uikit::Text("CountLevelTxt", object, {0.0f, 0.0f}, {150, 40}, "", 28, uikit::kLightText, {100, 30});
    card->CountADSTxt =
        uikit::Text("CountADSTxt", object, {0.0f, 0.0f}, {150, 40}, "", 28, uikit::kLightText, {100, 30});
    // Positions 190 apart with a width of 180 leave 10 between neighbours; a hidden block leaves
    // its gap, since the positions are fixed.
    card->MoneyBlock = RewardBlock("MoneyBlock", object, {290, 50}, "HomeScene/Assets/money");
    card->DiamondsBlock = RewardBlock("DiamondsBlock", object, {480, 50}, "HomeScene/Assets/diamonds");
    card->IQAtttemptsBlock = RewardBlock("IQAtttemptsBlock", object, {670, 50}, "HomeScene/Assets/iq");
    // Start and pickup occupy the same spot, so they exclude each other; the predecessor button,
    // 80 higher and 70 tall, can show together with either.
    card->StartBtn = CardButton("StartBtn", object, "quest_start", {-130, 50});
    card->PickupBtn = CardButton("PickupBtn", object, "quest_pickup", {-130, 50}, uikit::kMoney);
    card->PredecessorBtn =
        CardButton("PredecessorBtn", object, "quest_predecessor", {-130, 130}, uikit::kSecondButton);
    lp::GameObject* ready = uikit::Rect("ReadyIcon", object, {1.0f, 1.0f}, {40, 40}, {-40, -40});
    uikit::Image("Mark", ready, {0.5f, 0.5f}, {28, 28}, uikit::kMoney)->SetSprite("HomeScene/SkillPanel/dot");
    ready->SetActive(false);
    card->ReadyIcon = ready;
    lp::GameObject* arrow = uikit::Rect("IndexArrowImageBlock", object, {0.0f, 0.5f}, {96, 96}, {100, 10});
    uikit::ShowPicture(uikit::Image("Arrow", arrow, {0.5f, 0.5f}, {96, 96}, lp::Color::white()),
                       OpenQuests::PATH_GET_ICON_QUESTS + "index_arrow");
    arrow->SetActive(false);
    card->IndexArrowImageBlock = arrow;
    lp::GameObject* offline =
        uikit::Rect("BlockGetPresentIcon", object, {1.0f, 0.0f}, {220, 30}, {-130, 105});
    uikit::LocalizedText("Label", offline, {0.5f, 0.5f}, {220, 30}, kTable, "quest_offline", 22,
                         uikit::kErrorText);
    offline->SetActive(false);
    card->BlockGetPresentIcon = offline;
    return card;
}

}  // namespace

void BuildQuestsPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    // Without a list or a panel object nothing is built, not even the loaders, so the catalogues
    // are not loaded from here.
    if (list == nullptr || !context.shell.panel) return;
    lp::GameObject* always = context.home.homePanels ? context.home.homePanels.get() : list;

    uikit::LocalizedText("Title", list, {0.5f, 1.0f}, {1000, 70}, kTable, "quests_title", 44);
    lp::GameObject* cards = uikit::Rect("QuestCards", list, {0.5f, 1.0f}, {1000, 0});
    auto* layout = cards->AddComponent<lp::VerticalLayoutGroup>();
    layout->spacing = kCardSpacing;
    layout->childAlignment = lp::ChildAlignment::UpperCenter;
    // The column is created with height 0 and takes its height from the cards: two need 260 + 20 +
    // 260 = 540.
    layout->fitContent = true;

    // The panel works on its object, which shows while the sheet is in use.
    auto* panel = context.shell.panel->AddComponent<OpenQuests>();
    panel->_isLearn = context.isLearn;
    panel->_openScene = context.home.footer;
    // The home screen's shop links, made with its modals before the panels.
    panel->_openShop = lp::FindObjectOfType<OpenShop>();
    panel->_targetTemplate = MakeQuestCard;
    panel->_createTemplate = cards;
    panel->_scrollContent = list;
    panel->_cellHeight = kCardHeight;
    panel->_cellSpacing = kCardSpacing;
    panel->_openQuests = context.shell.sheet;
    for (const char* acronym : QuestConst::kSystemQuests) panel->acronymSortList.emplace_back(acronym);
    // The badge is skipped too, so _markerQuests stays empty in learn mode, as it does without a
    // footer.
    if (context.isLearn) return;

    // The catalogues load and the panel first renders with the scene.
    lp::GameObject* services = lp::GameObject::Create("QuestsServices", always);
    // Adding the loaders first does not make the controller wait for them: each Start only spawns
    // its load.
    services->AddComponent<QuestLoadType>();
    services->AddComponent<QuestsLoad>();
    services->AddComponent<QuestsLoadReward>();
    services->AddComponent<QuestController>()->_openQuests = panel;

    // The badge finds the quests button when it starts.
    if (context.home.footer) {
        lp::GameObject* badge = uikit::Rect("MarkerQuests", context.home.footer->gameObject(), {1.0f, 1.0f},
                                            {44, 44}, {-10, -10});
        lp::GameObject* main =
            uikit::Image("Badge", badge, {0.5f, 0.5f}, {44, 44}, uikit::kErrorText)->gameObject();
        lp::Text* value = uikit::Text("Value", main, {0.5f, 0.5f}, {44, 44}, "", 24);
        // Only the inner object is hidden; the outer one, which carries MarkerQuests, is left
        // active so that the component can start.
        main->SetActive(false);
        auto* marker = badge->AddComponent<MarkerQuests>();
        marker->_buttonTag = kQuestsButtonTag;
        marker->MainMarkerObj = main;
        marker->_valueText = value;
        panel->_markerQuests = marker;
    }
}
