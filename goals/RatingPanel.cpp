/*
 * Builds the object trees of the rating sheet and of the guest profile sheet in code and hands the
 * finished objects to the components that fill and drive them later; no player data is read here.
 * Control enters through BuildRatingAndRandomEvents, which leaves the learning mode untouched.
 * BuildRatingPanel makes the guest profile first, because the entry template and both pinned rows
 * keep a reference to it, and then the list's parts. Many child objects are handed over by name
 * alone: RatingProfile.cpp finds them by paths such as "Star/Value" or "DataBlock/Life", so a
 * rename here silently leaves that field unfilled there.
 */
#include "goals/RatingPanel.h"

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "core/UiKit.h"
#include "goals/RandomEventsPopup.h"
#include "goals/RatingList.h"
#include "goals/RatingProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PPPlayerEvents.h"

namespace {

// The localization table that the fixed captions of both sheets take their keys from.
constexpr const char* kTable = "RatingPanel";
const lp::Color kEntry = lp::Color::FromRgb(0x2B3342);
const lp::Color kGold = lp::Color::FromRgb(0x8A6D1F);
const lp::Color kSilver = lp::Color::FromRgb(0x4A5570);
const lp::Color kOwn = lp::Color::FromRgb(0x2F6B4A);
const lp::Color kBar = lp::Color::FromRgb(0x3A4252);
const lp::Color kBarFill = lp::Color::FromRgb(0x5FC27E);
// Shared by the list's template and the pinned rows. The viewport offsets in BuildRatingPanel are
// computed from its height, so a new height moves the bands along with it.
constexpr lp::Vector2 kEntrySize{1000, 150};
// Between a pinned own row and the sheet's edge, and between it and the list's viewport.
constexpr float kPinnedMargin = 10;
// The not-in-the-list mark above the bottom own row.
constexpr float kNotInListHeight = 50;

using uikit::Label;
using uikit::Picture;

// For texts that stay the same whoever is shown: they come from the table by key. Texts that
// depend on the player are made with Label and filled at run time.
void Caption(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, lp::Vector2 size,
             const std::string& key, lp::Vector2 position) {
    uikit::LocalizedText(name, parent, anchor, size, kTable, key, 30, uikit::kMutedText, position);
}

// The avatar: the player's icon, his flag and the level star.
lp::GameObject* Avatar(lp::GameObject* parent, lp::Vector2 anchor, float size, lp::Vector2 position) {
    // The parts scale with the given size, so that one builder serves the 120 unit avatar of a row
    // and the 130 unit one of the profile head. RatingGuestProfile::Fill looks up "PlayerIcon",
    // "Flag" and "Star/Value" under this object.
    lp::GameObject* avatar = uikit::Rect("Avatar", parent, anchor, {size, size}, position);
    Picture("PlayerIcon", avatar, {0.5f, 0.5f}, {size, size});
    // Positions give the middle of a part, so flag and star stick out a little over the corners:
    // at size 120 the flag is 42 wide with its middle 18 from the left edge, which puts 3 units
    // outside.
    Picture("Flag", avatar, {0.0f, 0.0f}, {size * 0.35f, size * 0.35f}, {size * 0.15f, size * 0.15f});
    lp::GameObject* star = uikit::Image("Star", avatar, {1.0f, 1.0f}, {size * 0.4f, size * 0.4f},
                                        lp::Color::FromRgb(0xE0A526), {-size * 0.15f, -size * 0.15f})
                               ->gameObject();
    // The star takes no touches itself, so that one landing on it is left to what lies behind, in
    // a rating row the entry with its button.
    star->GetComponent<lp::Image>()->SetRaycastTarget(false);
    Label("Value", star, {0.5f, 0.5f}, {size * 0.4f, size * 0.4f}, size * 0.2f, {},
          lp::TextAlign::MiddleCenter);
    return avatar;
}

// One rating row: background, place, avatar, nickname and money; touching it opens the profile.
lp::GameObject* MakeEntry(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor,
                          lp::Vector2 position, const lp::Ref<RatingGuestProfile>& guest,
                          const lp::Ref<PPPlayerEvents>& own) {
    lp::GameObject* entry = uikit::Image(name, parent, anchor, kEntrySize, kEntry, position)->gameObject();
    Label("PositionNumber", entry, {0.0f, 0.5f}, {110, 100}, 40, {70, 0}, lp::TextAlign::MiddleCenter);
    Avatar(entry, {0.0f, 0.5f}, 120, {210, 0});
    Label("PlayerName", entry, {0.0f, 0.5f}, {420, 80}, 36, {500, 0});
    lp::GameObject* money = uikit::Rect("Money", entry, {1.0f, 0.5f}, {260, 80}, {-150, 0});
    Picture("Icon", money, {0.0f, 0.5f}, {50, 50}, {25, 0})->SetSprite("HomeScene/Assets/money");
    Label("Value", money, {0.0f, 0.5f}, {200, 80}, 34, {160, 0});
    // The row's nickname is not known yet. Until _nickname is set, OpenProfileGuestPanel falls
    // back on the name of the entry object.
    auto* events = entry->AddComponent<RPButtonsEvent>();
    events->_guest = guest;
    events->_ownProfile = own;
    // The listener holds a Ref and tests it instead of keeping the raw pointer, so a click that
    // comes after the component is gone does nothing.
    lp::Ref<RPButtonsEvent> target(events);
    entry->AddComponent<lp::Button>()->onClick.AddListener([target] {
        if (target) target->OpenProfileGuestPanel();
    });
    return entry;
}

// A labelled value of the profile.
lp::Text* ValueRow(lp::GameObject* parent, const std::string& name, const std::string& key, float y) {
    // In the 940 wide row the caption covers 0 to 420 and the value 460 to 940, right-aligned to
    // the row's edge, which leaves a gap of 40 between them.
    lp::GameObject* row = uikit::Rect(name, parent, {0.5f, 1.0f}, {940, 60}, {0, y});
    Caption("Caption", row, {0.0f, 0.5f}, {420, 60}, key, {210, 0});
    return Label("Value", row, {1.0f, 0.5f}, {480, 60}, 34, {-240, 0}, lp::TextAlign::MiddleRight);
}

void EffectLines(lp::GameObject* parent, const std::string& name, lp::Vector2 anchor, lp::Vector2 position) {
    lp::GameObject* block = uikit::Rect(name, parent, anchor, {420, 50}, position);
    // The two arrays run in step: icons[i] belongs to lines[i]. The line names are also the lookup
    // keys of EffectLine, ClearCategories and the totals in RatingProfile.cpp.
    const char* icons[] = {"HomeScene/Assets/health", "HomeScene/Assets/time", "HomeScene/Assets/money"};
    const char* lines[] = {"Life", "Time", "Money"};
    for (int i = 0; i < 3; ++i) {
        // Three lines of 140 fill the 420 wide block exactly, with their middles at 70, 210 and
        // 350.
        lp::GameObject* line = uikit::Rect(lines[i], block, {0.0f, 0.5f}, {140, 50}, {70.0f + 140.0f * i, 0});
        Picture("Icon", line, {0.0f, 0.5f}, {40, 40}, {20, 0})->SetSprite(icons[i]);
        Label("CountText", line, {0.0f, 0.5f}, {95, 50}, 28, {90, 0});
    }
}

RatingGuestProfile* BuildGuestProfile(lp::GameObject* homePanels) {
    const HomePanelShell shell = MakeHomePanelShell(homePanels, "RatingGuestPanel");
    lp::GameObject* list = shell.list.get();
    // The component sits on the panel it describes, which is switched off while the profile is
    // closed; work that must go on after closing therefore belongs on another host.
    auto* guest = shell.panel->AddComponent<RatingGuestProfile>();
    guest->_panel = shell.panel;
    guest->_sheet = shell.sheet;

    lp::GameObject* head = uikit::Rect("ProfileHead", list, {0.5f, 1.0f}, {1000, 560});
    guest->_personImage = Picture("PersonImage", head, {0.0f, 1.0f}, {300, 300}, {170, -170});
    guest->_avatarBlock = Avatar(head, {0.0f, 1.0f}, 130, {400, -90});
    guest->_nameText = Label("NameText", head, {0.0f, 1.0f}, {520, 70}, 44, {740, -90});
    // Within the head, level with the name above it.
    lp::Image* bar = uikit::Image("ExpBar", head, {0.0f, 1.0f}, {500, 40}, kBar, {730, -200});
    bar->SetRaycastTarget(false);
    lp::Image* fill = Picture("Fill", bar->gameObject(), {0.5f, 0.5f}, {500, 40});
    fill->SetColor(kBarFill);
    // Filling horizontally lets the bar grow by its fill amount alone, from 0 to 1, without
    // resizing the picture. It starts empty, as no profile has been loaded yet.
    fill->SetFillMethod(lp::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    guest->_expBar = fill;
    guest->_expValue =
        Label("ExpValue", bar->gameObject(), {0.5f, 0.5f}, {500, 40}, 26, {}, lp::TextAlign::MiddleCenter);
    // The four value rows are 60 high and 60 apart, so they touch without overlapping, and the
    // last ends 550 below the top of the 560 high head.
    guest->_totalWealth = ValueRow(head, "TotalWealth", "total_wealth", -340);
    guest->_totalMoney = ValueRow(head, "TotalMoney", "total_money", -400);
    guest->_playTime = ValueRow(head, "PlayTime", "play_time", -460);
    guest->_lastVisit = ValueRow(head, "LastVisit", "last_visit", -520);

    // The lifestyles: a picture block and an info block per category, then the totals.
    lp::GameObject* lifestyles = uikit::Rect("Lifestyles", list, {0.5f, 1.0f}, {1000, 900});
    Caption("Title", lifestyles, {0.5f, 1.0f}, {900, 60}, "lifestyles", {0, -30});
    // Pictures and infos are two separate columns with the same height and vertical position. A
    // category gets the same y in both, which is what keeps its picture beside its texts.
    lp::GameObject* pictures =
        uikit::Rect("LifestyleBlock", lifestyles, {0.0f, 1.0f}, {140, 780}, {90, -450});
    lp::GameObject* info = uikit::Rect("InfoBlock", lifestyles, {0.0f, 1.0f}, {820, 780}, {580, -450});
    // The range must match kCategories in RatingProfile.cpp, which clears the same blocks.
    // Category 1 is centred at -60 and category 6 at -660; with a height of 110 the last one ends
    // at -715, inside the 780 high column.
    for (int category = 1; category <= 6; ++category) {
        // One name serves three purposes: the picture block's name, the info row's name and the
        // localization key of the category caption.
        const std::string name = RPButtonsEvent::GetNameCategory(category);
        const float y = -60.0f - 120.0f * static_cast<float>(category - 1);
        lp::GameObject* block = uikit::Rect(name, pictures, {0.5f, 1.0f}, {110, 110}, {0, y});
        Picture("BlockImage", block, {0.5f, 0.5f}, {100, 100});
        lp::GameObject* row = uikit::Rect(name, info, {0.5f, 1.0f}, {820, 110}, {0, y});
        Caption("CategoryText", row, {0.0f, 1.0f}, {400, 40}, name, {200, -20});
        Label("TitleText", row, {0.0f, 0.5f}, {400, 50}, 32, {200, -5});
        EffectLines(row, "DataBlock", {1.0f, 0.5f}, {-210, 0});
    }
    lp::GameObject* totals = uikit::Rect("TotalRow", lifestyles, {0.5f, 0.0f}, {1000, 80}, {0, 40});
    Caption("Caption", totals, {0.0f, 0.5f}, {400, 60}, "totals", {220, 0});
    EffectLines(totals, "TotalBlock", {1.0f, 0.5f}, {-230, 0});
    guest->_lifestyleBlock = pictures;
    guest->_infoBlock = info;
    // EffectLines returns nothing, so the block it has just made is fetched by its name.
    guest->_totalBlock = totals->Find("TotalBlock");

    // The best achievement per category.
    lp::GameObject* tab = uikit::Rect("AchievementsTab", list, {0.5f, 1.0f}, {1000, 560});
    Caption("Title", tab, {0.5f, 1.0f}, {900, 60}, "achievements", {0, -30});
    // This text and the ScrollBlock below exclude each other: FillAchievements shows one and hides
    // the other. Before the first profile the text is the one left on.
    uikit::LocalizedText("NoDataText", tab, {0.5f, 0.5f}, {900, 80}, kTable, "no_achievements", 32,
                         uikit::kMutedText);
    lp::GameObject* scroll = uikit::Rect("ScrollBlock", tab, {0.5f, 0.0f}, {1000, 480}, {0, 240});
    lp::GameObject* content = uikit::Rect("Content", scroll, {0.5f, 0.5f}, {1000, 480});
    // The group stacks the cells, so FillAchievements only has to add clones to the content and
    // sets no positions.
    auto* grid = content->AddComponent<lp::VerticalLayoutGroup>();
    grid->spacing = 10;
    grid->childAlignment = lp::ChildAlignment::UpperCenter;
    // The model that FillAchievements clones for a category. It lives in the same content as its
    // clones and stays switched off, since it has no data of its own.
    lp::Image* cell = uikit::Image("AchievementCell", content, {0.5f, 1.0f}, {940, 90}, kEntry);
    cell->SetRaycastTarget(false);
    Picture("IconInfo", cell->gameObject(), {0.0f, 0.5f}, {70, 70}, {50, 0})->gameObject()->SetActive(false);
    lp::GameObject* stage = uikit::Rect("StageImage", cell->gameObject(), {0.0f, 0.5f}, {90, 70}, {140, 0});
    Label("Value", stage, {0.5f, 0.5f}, {90, 70}, 34, {}, lp::TextAlign::MiddleCenter);
    lp::GameObject* tooltip = uikit::Rect("Tooltip", cell->gameObject(), {0.0f, 0.5f}, {700, 80}, {550, 0});
    Label("Text", tooltip, {0.5f, 0.5f}, {700, 80}, 30);
    cell->gameObject()->SetActive(false);
    guest->_achievementsTab = tab;
    guest->_achievementsContent = content;
    guest->_achievementTemplate = cell->gameObject();
    scroll->SetActive(false);
    // The closed sheet's panel goes away with it, and its cells (on a host that stays shown).
    auto* tidy = lp::GameObject::Create("RatingGuestProfileTidy", homePanels)->AddComponent<PGPEvents>();
    tidy->_profileGuestPanelSwiperWrapper = shell.sheet;
    tidy->_profileGuestPanel = shell.panel;
    tidy->_profileGuestPanelAchievementContent = content;
    // The cleanup spares the child with this name, so the component's default has to be replaced
    // by the template's real name. Clones get a suffix and thus differ from it.
    tidy->_cellTemplateName = cell->gameObject()->name();
    return guest;
}

}  // namespace

void BuildRatingPanel(const HomePanelContext& context) {
    lp::GameObject* list = context.shell.list.get();
    lp::GameObject* panel = context.shell.panel.get();
    lp::GameObject* body = context.shell.body.get();
    lp::GameObject* homePanels = context.home.homePanels.get();
    // Checked before anything is created, so an incomplete shell gets no half-built sheet.
    if (list == nullptr || panel == nullptr || body == nullptr || homePanels == nullptr) return;

    RatingGuestProfile* guest = BuildGuestProfile(homePanels);
    // One own-profile component serves the template and both pinned rows; a touch on the player's
    // own nickname is passed to it.
    auto* own = panel->AddComponent<PPPlayerEvents>();
    auto* rating = panel->AddComponent<RPLoadRatingData>();
    rating->_content = list;
    rating->_guestProfile = guest;
    rating->_bgFirstPlace = kOwn;
    rating->_bgSecondPlace = kGold;
    rating->_bgSecondPlaceActive = kOwn;
    rating->_bgDefaultPlace = kSilver;

    uikit::LocalizedText("Title", list, {0.5f, 1.0f}, {1000, 80}, kTable, "rating_title", 44);
    lp::GameObject* entryTemplate = MakeEntry("RatingTemplate", list, {0.5f, 1.0f}, {}, guest, own);
    entryTemplate->SetTag(RPLoadRatingData::ENTRY_TAG);
    // The template is itself a child of the list and would otherwise show as an empty row under
    // the title.
    entryTemplate->SetActive(false);
    rating->_template = entryTemplate;

    // The own rows stay at the top and the bottom of the sheet, in bands of their own: the list
    // scrolls in the viewport between them, so a pinned row never lies over a row of the list.
    lp::GameObject* area = body->Find("Content");
    if (area == nullptr) area = body;
    // With a margin of 10 and a height of 150 the middle lies 85 below the top edge: the row
    // covers 10 to 160, and the viewport begins at 170.
    lp::GameObject* top = MakeEntry("PlayerTopInRating", area, {0.5f, 1.0f},
                                    {0, -(kPinnedMargin + kEntrySize.y / 2)}, guest, own);
    // The not-in-the-list mark lies under the bottom row, so that both rows are as far from the
    // viewport as the own entry is from its edge when it has just scrolled out of sight.
    lp::GameObject* footer = MakeEntry("PlayerFooterInRating", area, {0.5f, 0.0f},
                                       {0, kPinnedMargin + kNotInListHeight + kEntrySize.y / 2}, guest, own);
    lp::GameObject* notInList =
        uikit::LocalizedText("NotInList", footer, {0.5f, 0.0f}, {1000, kNotInListHeight}, kTable,
                             "not_in_list", 28, uikit::kMutedText, {0, -kNotInListHeight / 2})
            ->gameObject();
    // The scrolling viewport is two levels above the list. If the shell has no such parents or no
    // RectTransform there, the viewport keeps the size the shell gave it.
    if (lp::GameObject* mask = list->parent(); mask != nullptr && mask->parent() != nullptr) {
        if (auto* viewport = mask->parent()->GetComponent<lp::RectTransform>()) {
            // Offsets are measured from the parent's edges: a negative maximum pulls the top edge
            // down by 170, a positive minimum lifts the bottom edge by 220, the extra 50 being the
            // mark's height.
            viewport->SetOffsetMax({0, -(kPinnedMargin * 2 + kEntrySize.y)});
            viewport->SetOffsetMin({0, kPinnedMargin * 2 + kEntrySize.y + kNotInListHeight});
        }
    }
    notInList->SetActive(false);
    rating->_playerTopInRatingGameObj = top;
    rating->_playerFooterInRatingGameObj = footer;
    rating->_playerNot100PositionInRatingGameObj = notInList;

    // It sits on the panel and not on one of the rows, because the rows are what it switches on
    // and off.
    auto* rows = panel->AddComponent<ControlTopAndFooterTemplate>();
    rows->_list = rating;
    rows->_top = top;
    rows->_footer = footer;

    // The bottom row shows the device's data from the start; the panel itself starts hidden.
    lp::GameObject* footerFill = lp::GameObject::Create("RatingFooterPosition", homePanels);
    footerFill->AddComponent<FooterPosition>()->_footerTemplateRating = footer;
}

void BuildRatingAndRandomEvents(const HomePanelContext& context) {
    if (context.isLearn) return;
    // The rating comes first, but the random events do not depend on its success: when
    // BuildRatingPanel returns early, they are still built.
    BuildRatingPanel(context);
    BuildRandomEvents(context);
}
