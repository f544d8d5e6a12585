/*
 * Builds the profile sheet's object tree in code: the head with avatar, name editor and totals,
 * the row of six category buttons with help popups, and three tabs. The parts are created empty or
 * hidden, and references to them are handed to the components that work with them, above all
 * PPPlayerEvents and EditProfileName. Several parts are looked up again by object name, so the
 * names and the building order belong together. Click handlers hold lp::Ref handles and test them
 * when they fire. The learning copy gets the same tree but is not registered as the home scene's
 * profile.
 */
#include "development/ProfilePanelBuilder.h"

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "development/ControllerHelpRedCircle.h"
#include "development/DevelopmentUi.h"
#include "development/EventClickToSkillCategory.h"
#include "development/HelpSkill.h"
#include "development/MClassOpenPanel.h"
#include "development/OpenSkillPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "player/LifestyleCategories.h"
#include "player/PPPlayerEvents.h"
#include "player/ProfileSheetControls.h"

namespace {

constexpr const char* kTable = "ProfilePanel";
const lp::Color kCard = lp::Color::FromRgb(0x2B3342);
const lp::Color kBar = lp::Color::FromRgb(0x3A4252);
const lp::Color kBarFill = lp::Color::FromRgb(0x5FC27E);
const lp::Color kStar = lp::Color::FromRgb(0xE0A526);
const lp::Color kRed = lp::Color::FromRgb(0xE5484D);
const lp::Color kYellow = lp::Color::FromRgb(0xF2C230);
const std::string kTabDefault = "HomeScene/ProfilePanel/tab_default";
const std::string kTabActive = "HomeScene/ProfilePanel/tab_active";
const std::string kArrow = "HomeScene/Quests/index_arrow";
// The guidance arrows' object name, as the quests' guidance finds them.
constexpr const char* kArrowName = "IndexArrowImageBlock";

// The category captions and help texts, by category id - 1.
constexpr const char* kCategoryKeys[] = {"category_nutrition", "category_transport", "category_sleep",
                                         "category_activity",  "category_fun",       "category_housing"};
// Must keep the order of kCategoryKeys, as both are indexed by the same category id; id 3 reads
// index 2, the sleep texts.
constexpr const char* kHelpKeys[] = {"help_nutrition", "help_transport", "help_sleep",
                                     "help_activity",  "help_fun",       "help_housing"};

using uikit::Label;
using uikit::Picture;

// For fixed texts that come from the localization table by key; values filled in at run time use
// Label instead.
void Caption(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
             const std::string& key, lp::Vector2 position, float font = 28) {
    uikit::LocalizedText(name, parent, anchor, size, kTable, key, font, uikit::kMutedText, position);
}

// The arrow starts hidden and its object is returned, so the component that receives it can switch
// it on.
lp::GameObject* Arrow(lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 position) {
    lp::Image* arrow = Picture(kArrowName, parent, anchor, {70, 70}, position);
    arrow->SetSprite(kArrow);
    arrow->gameObject()->SetActive(false);
    return arrow->gameObject();
}

// A labelled value row of the head.
lp::Text* ValueRow(lp::GameObject* parent, const std::string& name, const std::string& key, float y) {
    // Rows are 36 high, so callers step y by 36 (-276, -312, -348, -384) to stack them without
    // gaps. The returned text is the empty value on the right; the caption on the left needs no
    // further handling.
    lp::GameObject* row = uikit::Rect(name, parent, {0.5f, 1.0f}, {1000, 36}, {0, y});
    Caption("Caption", row, {0.0f, 0.5f}, {420, 36}, key, {210, 0});
    return Label("Value", row, {1.0f, 0.5f}, {560, 36}, 30, {-280, 0}, lp::TextAlign::MiddleRight);
}

// The three effect lines (health, free time, money), each an icon with its "CountText".
lp::GameObject* EffectLines(lp::GameObject* parent, const std::string& name, lp::Vector2 anchor,
                            lp::Vector2 position) {
    lp::GameObject* block = uikit::Rect(name, parent, anchor, {480, 50}, position);
    const char* icons[] = {"HomeScene/Assets/health", "HomeScene/Assets/time", "HomeScene/Assets/money"};
    const char* lines[] = {"Life", "Time", "Money"};
    for (int i = 0; i < 3; ++i) {
        // Three lines of 160 fill the 480 wide block, at x 80, 240 and 400.
        lp::GameObject* line = uikit::Rect(lines[i], block, {0.0f, 0.5f}, {160, 50}, {80.0f + 160.0f * i, 0});
        Picture("Icon", line, {0.0f, 0.5f}, {40, 40}, {20, 0})->SetSprite(icons[i]);
        Label("CountText", line, {0.0f, 0.5f}, {115, 50}, 28, {100, 0});
        // Each line stays hidden until it is switched on, so an effect without a value shows no
        // lone icon.
        line->SetActive(false);
    }
    return block;
}

// A vertical scroll list like the sheets' own: ScrollBlock/Mask/Content.
lp::GameObject* ScrollList(lp::GameObject* parent, lp::Vector2 size, lp::Vector2 position) {
    // The block is invisible but has the size of the list; the mask inside it clips the cells that
    // scroll beyond its edges.
    lp::GameObject* scrollBlock =
        uikit::Image("ScrollBlock", parent, {0.5f, 1.0f}, size, lp::Color::clear(), position)->gameObject();
    lp::GameObject* mask = lp::GameObject::Create("Mask", scrollBlock);
    mask->AddComponent<lp::RectTransform>()->Stretch();
    mask->AddComponent<lp::RectMask2D>();
    lp::GameObject* list = lp::GameObject::Create("Content", mask);
    auto* listRect = list->AddComponent<lp::RectTransform>();
    // Anchored along the top edge with its pivot there too, the content grows downwards as cells
    // are added, so the first cell stays at the top. Its height starts at 0 and is left to the
    // column's fitContent.
    listRect->SetAnchors({0, 1}, {1, 1});
    listRect->SetPivot({0.5f, 1});
    listRect->SetSizeDelta({0, 0});
    auto* column = list->AddComponent<lp::VerticalLayoutGroup>();
    column->spacing = 12;
    column->childAlignment = lp::ChildAlignment::UpperCenter;
    column->fitContent = true;
    auto* scroll = scrollBlock->AddComponent<lp::ScrollRect>();
    scroll->content = listRect;
    scroll->viewport = mask->GetComponent<lp::RectTransform>();
    // Callers get the content object, to put cells in; the outer block has to be found by its
    // name, ScrollBlock, when the whole list is to be hidden.
    return list;
}

// Later siblings are drawn over earlier ones, so the order in this method matters: the guidance
// arrow follows the bar, and the editor block comes last to cover both name and bar.
void BuildHead(lp::GameObject* content, PPPlayerEvents& sheet, EditProfileName& editor, bool isLearn) {
    lp::GameObject* head = uikit::Rect("Head", content, {0.5f, 1.0f}, {1080, 420}, {0, -210});
    lp::GameObject* avatar = uikit::Rect("AvatarBlock", head, {0.0f, 1.0f}, {220, 220}, {150, -130});
    Picture("PlayerIcon", avatar, {0.5f, 0.5f}, {220, 220})->SetSprite(PPPlayerEvents::kNotIcon);
    Picture("Flag", avatar, {0.0f, 0.0f}, {70, 70}, {30, 30})->SetSprite("Flags/no_flag");
    lp::Image* star = uikit::Image("Star", avatar, {1.0f, 1.0f}, {80, 80}, kStar, {-30, -30});
    star->SetRaycastTarget(false);
    Label("Value", star->gameObject(), {0.5f, 0.5f}, {80, 80}, 38, {}, lp::TextAlign::MiddleCenter);
    sheet._avatarBlock = avatar;

    lp::GameObject* name = uikit::Rect("NameBlock", head, {0.0f, 1.0f}, {700, 80}, {640, -60});
    sheet._namePlayer = Label("NameText", name, {0.0f, 0.5f}, {560, 80}, 44, {280, 0});
    // The sheet and the editor share one name label, so a text set through either is the one on
    // display.
    editor._profileName = sheet._namePlayer;
    lp::Ref<EditProfileName> edit(&editor);
    lp::GameObject* editButton =
        uikit::Image("EditBtn", name, {1.0f, 0.5f}, {80, 80}, uikit::kSecondButton, {-60, 0})->gameObject();
    Picture("Icon", editButton, {0.5f, 0.5f}, {56, 56})->SetSprite("HomeScene/ProfilePanel/edit");
    editButton->AddComponent<lp::Button>()->onClick.AddListener([edit] {
        if (edit) edit->OpenEdit();
    });
    // In the learning copy the button is hidden, so the name editor cannot be opened from it,
    // although its parts are built all the same.
    editButton->SetActive(!isLearn);

    lp::Image* bar = uikit::Image("ExpBar", head, {0.0f, 1.0f}, {660, 40}, kBar, {640, -165});
    bar->SetRaycastTarget(false);
    lp::Image* fill = Picture("Fill", bar->gameObject(), {0.5f, 0.5f}, {660, 40});
    fill->SetColor(kBarFill);
    // The fill is as wide as the bar and is cut by its fill amount, so 0.25 shows 165 of the 660
    // units. It starts at 0, an empty bar, until the sheet sets it.
    fill->SetFillMethod(lp::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    sheet._profilePlayerPanelExLineBar = fill;
    sheet._profilePlayerPanelPBValue =
        Label("PBValue", bar->gameObject(), {0.5f, 0.5f}, {660, 40}, 26, {}, lp::TextAlign::MiddleCenter);
    // The name guidance's arrow under the edit button, drawn over the bar it reaches into.
    editor._indexArrowProfile = Arrow(head, {0.0f, 1.0f}, {930, -140});

    sheet._profilePlayerPanelTotalWealth = ValueRow(head, "TotalWealth", "total_wealth", -276);
    sheet._profilePlayerPanelTotalMomey = ValueRow(head, "TotalMoney", "total_money", -312);
    sheet._profilePlayerPanelGameMinutes = ValueRow(head, "GameMinutes", "play_time", -348);
    sheet._profilePlayerPanelLastVisit = ValueRow(head, "LastVisit", "last_visit", -384);
    // The editor: the input with its save and cancel buttons, over the name and the bar.
    lp::GameObject* input =
        uikit::Image("InputProfileBlock", head, {0.0f, 1.0f}, {720, 200}, kCard, {640, -120})->gameObject();
    lp::InputField* field =
        uikit::InputBox("InputName", input, {0.5f, 1.0f}, {660, 80}, kTable, "name_placeholder");
    // InputBox takes no position, so the field is placed again here with the same anchor and size,
    // 55 below the top edge.
    field->gameObject()->GetComponent<lp::RectTransform>()->Place({0.5f, 1.0f}, {660, 80}, {0, -55});
    // Each change of the text goes to the editor straight away; the save button passes no text
    // itself and just starts SaveProfileName.
    field->onValueChanged.AddListener([edit](const std::string& text) {
        if (edit) edit->SetName(text);
    });
    editor._inputText = field;
    uikit::LocalizedButton("SaveBtn", input, {0.3f, 0.0f}, {300, 70}, kTable, "save_name",
                           [edit] {
                               // SaveProfileName is started through Spawn and not waited for, so
                               // the click handler returns at once.
                               if (edit) lp::Spawn(edit->SaveProfileName());
                           },
                           uikit::kButton, {0, 55});
    uikit::LocalizedButton("CancelBtn", input, {0.75f, 0.0f}, {260, 70}, kTable, "cancel_name",
                           [input = lp::Ref<lp::GameObject>(input)] {
                               // Cancelling hides the block and makes no call to the editor.
                               if (input) input->SetActive(false);
                           },
                           uikit::kSecondButton, {0, 55});
    input->SetActive(false);
    editor._inputProfileBlock = input;
}

// The six category buttons with their circles, arrows and help buttons, and the help popups.
ControllerHelpRedCircle* BuildLifestyleBlock(lp::GameObject* content, PPPlayerEvents& sheet, bool isLearn) {
    // Returns the circle controller, because the caller registers it and hooks it to the sheet
    // after the rest is built.
    lp::GameObject* blocks = uikit::Rect("LifestyleBlock", content, {0.5f, 1.0f}, {1080, 170}, {0, -515});
    auto* circles = blocks->AddComponent<ControllerHelpRedCircle>();
    lp::GameObject* helps = uikit::Rect("HelpBlocks", content, {0.5f, 1.0f}, {1000, 160}, {0, -700});
    // One controller serves the help popups of all six categories; each block's events component
    // below gets the same pointer.
    auto* helpController = helps->AddComponent<ControllerOpenHelpBlock>();
    for (int category = 1; category <= 6; ++category) {
        // The same name is given to the button block, to its help popup and to the category's row
        // in the first tab. They have different parents, so a search by name has to start from the
        // right one.
        const std::string name = LifestyleCategoryBlock(category);
        // Six steps of 180 fill the 1080 wide block: category 1 sits at x 90, category 6 at 990.
        const float x = 90.0f + 180.0f * static_cast<float>(category - 1);
        lp::GameObject* block = uikit::Rect(name, blocks, {0.0f, 0.5f}, {160, 160}, {x, 0});
        lp::Image* image = uikit::Image("BlockImage", block, {0.5f, 0.5f}, {130, 130}, kCard);
        // The button belongs to the picture, while the click component is on the block around it
        // and gets the button by reference.
        auto* button = image->gameObject()->AddComponent<lp::Button>();
        auto* click = block->AddComponent<EventClickToSkillCategory>();
        click->_clickCategory = button;
        click->_isLearn = isLearn;
        lp::GameObject* arrow = Arrow(block, {0.5f, 1.0f}, {0, 0});
        click->_buttonIndexArrow = arrow;

        auto* pair = block->AddComponent<HelpProfileCircle>();
        pair->CategorySkill = category;
        pair->_redCircle =
            uikit::Image("RedCircle", block, {1.0f, 1.0f}, {30, 30}, kRed, {-20, -20})->gameObject();
        pair->_yellowCircle =
            uikit::Image("YellowCircle", block, {0.0f, 1.0f}, {30, 30}, kYellow, {20, -20})->gameObject();
        // Both dots lie over the button's corners, so they must not take taps meant for it. They
        // start hidden, and the controller gets the pair through _helpRedCircles.
        for (const auto& circle : {pair->_redCircle, pair->_yellowCircle}) {
            circle->GetComponent<lp::Image>()->SetSprite(developmentui::kDot);
            circle->GetComponent<lp::Image>()->SetRaycastTarget(false);
            circle->SetActive(false);
        }
        circles->_helpRedCircles.emplace_back(pair);

        // The help popup of the category, closed with the others 2 s after the last opening.
        lp::GameObject* help =
            uikit::Image(name, helps, {0.5f, 0.5f}, {1000, 160}, uikit::kBalloon)->gameObject();
        // Has to stay ahead of the line that reads the popup's OpenPopupAnimation component.
        uikit::MakePopup(help);
        uikit::LocalizedText("Text", help, {0.5f, 0.5f}, {940, 140}, kTable, kHelpKeys[category - 1], 28,
                             uikit::kDarkText);
        auto* events = block->AddComponent<PPLifestyleBlockEvents>();
        events->_lifestyleHelpComponent = help->GetComponent<OpenPopupAnimation>();
        events->_controllerOpenHelpBlock = helpController;
        const lp::Ref<PPLifestyleBlockEvents> eventsRef(events);
        // A tap on the open popup closes it through the same events component that the
        // question-mark button uses to open it.
        uikit::TapArea("CloseHelp", help, [eventsRef] {
            if (eventsRef) eventsRef->CloseHelpBlock();
        });
        lp::GameObject* helpButton =
            uikit::Image("HelpBtn", block, {1.0f, 0.0f}, {44, 44}, uikit::kSecondButton, {-22, 22})
                ->gameObject();
        uikit::Text("Label", helpButton, {0.5f, 0.5f}, {44, 44}, "?", 30);
        helpButton->AddComponent<lp::Button>()->onClick.AddListener([eventsRef] {
            if (eventsRef) eventsRef->OpenHelpBlock();
        });
    }
    sheet._profilePlayerPanelLifestyleBlock = blocks;
    return circles;
}

void BuildTabs(lp::GameObject* content, PPPlayerEvents& sheet) {
    lp::GameObject* tabs = uikit::Rect("Tabs", content, {0.5f, 1.0f}, {1080, 80}, {0, -650});
    auto* events = tabs->AddComponent<ProfileTabsEvent>();
    events->_tabDefaultBg = kTabDefault;
    events->_tabActiveBg = kTabActive;
    const char* keys[] = {"tab_lifestyles", "tab_achievements", "tab_awards"};
    // Pointers to members let one loop fill the numbered fields: at i = 0 it sets _tab1 and
    // _content1. Both arrays and the key list must keep the same order.
    lp::Ref<lp::GameObject> ProfileTabsEvent::*fields[] = {&ProfileTabsEvent::_tab1, &ProfileTabsEvent::_tab2,
                                                           &ProfileTabsEvent::_tab3};
    lp::Ref<lp::GameObject> ProfileTabsEvent::*contents[] = {
        &ProfileTabsEvent::_content1, &ProfileTabsEvent::_content2, &ProfileTabsEvent::_content3};
    const lp::Ref<ProfileTabsEvent> tabsRef(events);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "tab" + std::to_string(i + 1);
        // Tabs are 340 wide and 350 apart, at x 190, 540 and 890, which leaves 10 between
        // neighbours.
        lp::Image* tab = uikit::Image(name, tabs, {0.0f, 0.5f}, {340, 76}, lp::Color::white(),
                                      {190.0f + 350.0f * static_cast<float>(i), 0});
        tab->SetSprite(kTabDefault);
        uikit::LocalizedText("Title", tab->gameObject(), {0.5f, 0.5f}, {320, 70}, kTable, keys[i], 30);
        // The handler copies the tab's name, tab1 to tab3, because OpenTab selects by that string
        // and the loop variable is gone by the time of a click.
        tab->gameObject()->AddComponent<lp::Button>()->onClick.AddListener([tabsRef, name] {
            if (tabsRef) tabsRef->OpenTab(name);
        });
        // The index binds before the member access, so this reads as the member chosen by
        // fields[i].
        events->*fields[i] = tab->gameObject();
        // The three areas get the same place and size. Their names, Content1 to Content3, are
        // searched for below, so this loop has to run before the tabs are filled.
        lp::GameObject* area =
            uikit::Rect("Content" + std::to_string(i + 1), content, {0.5f, 1.0f}, {1080, 780}, {0, -1090});
        events->*contents[i] = area;
    }

    // Tab 1: the lifestyle in force per category with its effects, then the totals.
    lp::GameObject* info =
        uikit::Rect("InfoBlocks", content->Find("Content1"), {0.5f, 1.0f}, {1000, 660}, {0, -330});
    for (int category = 1; category <= 6; ++category) {
        // Rows of 100 with a step of 110 leave gaps of 10: category 1 is at -52, category 6 at
        // -602, within the 660 high block.
        const float y = -52.0f - 110.0f * static_cast<float>(category - 1);
        lp::GameObject* row =
            uikit::Image(LifestyleCategoryBlock(category), info, {0.5f, 1.0f}, {1000, 100}, kCard, {0, y})
                ->gameObject();
        row->GetComponent<lp::Image>()->SetRaycastTarget(false);
        Caption("CategoryText", row, {0.0f, 1.0f}, {460, 40}, kCategoryKeys[category - 1], {250, -24}, 26);
        Label("TitleText", row, {0.0f, 0.5f}, {460, 50}, 32, {250, -14});
        EffectLines(row, "DataBlock", {1.0f, 0.5f}, {-250, 0});
    }
    sheet._profilePlayerPanelInfoBlocks = info;
    lp::GameObject* totals =
        uikit::Rect("TotalRow", content->Find("Content1"), {0.5f, 1.0f}, {1000, 80}, {0, -710});
    Caption("Caption", totals, {0.0f, 0.5f}, {420, 60}, "totals", {230, 0}, 32);
    // Same width, anchor and offset as in the category rows, so each total stands under its own
    // column.
    sheet._profilePlayerPanelTotalDataBlock = EffectLines(totals, "TotalDataBlock", {1.0f, 0.5f}, {-250, 0});

    // Tab 2: the best achievement per category.
    lp::GameObject* all =
        uikit::Rect("AllElements", content->Find("Content2"), {0.5f, 1.0f}, {1080, 780}, {0, -390});
    uikit::LocalizedText("NoDataText", all, {0.5f, 1.0f}, {900, 80}, kTable, "no_achievements", 32,
                         uikit::kMutedText, {0, -80});
    lp::GameObject* cells = ScrollList(all, {1000, 760}, {0, -390});
    lp::Image* cell = uikit::Image("CellTemplate", cells, {0.5f, 1.0f}, {960, 100}, kCard);
    cell->SetRaycastTarget(false);
    Picture("IconInfo", cell->gameObject(), {0.0f, 0.5f}, {80, 80}, {60, 0})->gameObject()->SetActive(false);
    lp::GameObject* stage = uikit::Rect("StageImage", cell->gameObject(), {0.0f, 0.5f}, {100, 80}, {160, 0});
    Label("Value", stage, {0.5f, 0.5f}, {100, 80}, 36, {}, lp::TextAlign::MiddleCenter);
    lp::GameObject* tooltip = uikit::Rect("Tooltip", cell->gameObject(), {0.0f, 0.5f}, {720, 90}, {580, 0});
    Label("Text", tooltip, {0.5f, 0.5f}, {720, 90}, 30);
    // The template lives inside the list it is meant for, so it is hidden to keep it from showing
    // up as an empty row.
    cell->gameObject()->SetActive(false);
    // Despite the 1 in the field's name, this cell belongs to the list of the second tab.
    sheet._profilePlayerPanelTabContent1ContentCellTemplate = cell->gameObject();
    sheet._profilePlayerPanelTabsContent2 = cells;
    sheet._profilePlayerPanelTabsContent2AllElements = all;
    // The tab starts with its no-data text visible and the list hidden; the sheet gets both the
    // list content and the surrounding block, so it can swap them.
    all->Find("ScrollBlock")->SetActive(false);

    // Tab 3: awards, which nothing in the game hands out yet.
    uikit::LocalizedText("NoDataText", content->Find("Content3"), {0.5f, 1.0f}, {900, 80}, kTable,
                         "no_awards", 32, uikit::kMutedText, {0, -80});
}

// Clears the skill panel's guidance target set from the profile once the profile is hidden.
class ProfileSkillTargetReset : public lp::Component {
 public:
    // Runs when the profile panel is deactivated, which the sheet's close handler does. The skill
    // panel is looked up at that moment and may be absent, as may its help component.
    void OnDisable() override {
        if (OpenSkillPanel* panel = OpenSkillPanel::Instance())
            if (HelpSkill* help = panel->_openHelpSkill.get()) help->ChangesFindSkill(0, "");
    }
};

}  // namespace

// Without a panel, or without a Content object in the shell's body, nothing is built and nothing
// is registered.
void BuildProfilePanel(const HomePanelContext& context) {
    lp::GameObject* panel = context.shell.panel.get();
    lp::GameObject* body = context.shell.body.get();
    lp::GameObject* content = body ? body->Find("Content") : nullptr;
    if (panel == nullptr || content == nullptr) return;
    const bool isLearn = context.isLearn;
    // The sheet lays its parts out itself; the shell's scroll list stays unused.
    if (lp::GameObject* list = content->Find("ScrollBlock")) list->SetActive(false);

    // The sheet and editor components are added before the builders run, since those write the
    // created parts straight into them.
    auto* sheet = panel->AddComponent<PPPlayerEvents>();
    sheet->_isLearn = isLearn;
    sheet->_homePanels = context.home.homePanels;
    sheet->_profilePlayerPanel = panel;
    sheet->_profilePlayerPanelSwiperWrapper = context.shell.sheet;
    sheet->_footerActivityBlock = context.home.footer;
    auto* editor = panel->AddComponent<EditProfileName>();

    BuildHead(content, *sheet, *editor, isLearn);
    ControllerHelpRedCircle* circles = BuildLifestyleBlock(content, *sheet, isLearn);
    BuildTabs(content, *sheet);
    // The help popups draw over the tabs.
    content->Find("HelpBlocks")->SetAsLastSibling();

    const lp::Ref<ControllerHelpRedCircle> circlesRef(circles);
    sheet->_controllerHelpRedCircle = [circlesRef] {
        if (circlesRef) circlesRef->OpenProfileCategory();
    };
    // The skill panel is looked up at each call, so it does not matter whether it exists yet while
    // the profile is being built.
    sheet->_openSkillPanel = [] {
        if (OpenSkillPanel* skills = OpenSkillPanel::Instance()) skills->UpdateCurrentActivePlayer();
    };
    // A closed sheet takes its panel away, and with it the arrows and guidance targets.
    const lp::Ref<lp::GameObject> panelRef(panel);
    if (context.shell.sheet)
        context.shell.sheet->EndCloseLogic.AddListener([panelRef] {
            if (panelRef) panelRef->SetActive(false);
        });
    // The learning copy stops here. Registering it would replace the home scene's profile and
    // circles, which other code reaches through the static instances.
    if (isLearn) return;

    PPPlayerEvents::Register(sheet);
    ControllerHelpRedCircle::Register(circles);
    panel->AddComponent<ProfileSkillTargetReset>();
    // The guidance hook is optional and is called last, when the category block and the name arrow
    // it receives have been built.
    if (auto& guidance = PPPlayerEvents::Links::Get().AddGuidance)
        guidance(*sheet, sheet->_profilePlayerPanelLifestyleBlock.get(), editor->_indexArrowProfile.get());
}
