// Quest guidance on small fixture trees: the profile's category arrow, and the menu guidance's
// arrows (the menu button's for 10 s, the entries' for one opening of the menu).
#include <gtest/gtest.h>

#include <string>

#include "core/HomePanelRegistry.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "core/StartCoroutinesConst.h"
#include "goals/MenuGuidance.h"
#include "goals/QuestGuidance.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "player/MenuSheets.h"
#include "tests/core/KitWorld.h"

namespace {

// The arrow starts hidden, so one found active later was lit by the guidance under test. Its name
// is the one the tests search for below each button.
lp::GameObject* Arrow(lp::GameObject* parent) {
    lp::GameObject* arrow = lp::GameObject::Create("IndexArrowImageBlock", parent);
    arrow->SetActive(false);
    return arrow;
}

class QuestGuidance : public ::testing::Test {
 protected:
    // The host is a root object outside the profile and menu trees, so hiding either of those
    // leaves it active. The world member is constructed before this body runs, which the object
    // creation here relies on.
    QuestGuidance() { lp::GameObject::Create("Host")->AddComponent<StartCoroutinesConst>(); }
    kit::KitWorld world;
};

TEST_F(QuestGuidance, TheProfilePointsAtTheShownButtonOfTheCategory) {
    lp::GameObject* profile = lp::GameObject::Create("Profile");
    lp::GameObject* block = lp::GameObject::Create("LifestyleBlock", profile);
    // The six buttons take their names from the class's own mapping, so the search by name fits
    // the fixture. The literals in the cases below pin two of those names, 4 and 6.
    for (int category = 1; category <= 6; ++category)
        Arrow(lp::GameObject::Create(HelpProfile::GetNameCategory(category), block));
    auto* help = profile->AddComponent<HelpProfile>();
    help->_profilePlayerPanelLifestyleBlock = block;

    struct Case {
        int category;
        const char* pointed;  // null: no arrow at all
    };
    // 0 and 7 lie just outside the range 1 to 6 that has buttons, and both must leave every arrow
    // dark.
    const Case cases[] = {{4, "Physical_Activity"}, {6, "Housing"}, {0, nullptr}, {7, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The previous case may have ended with its arrow lit, so all are put off first. Without
        // this, Physical_Activity from case 4 would still show when case 6 is checked.
        for (lp::GameObject* button : block->children())
            button->Find("IndexArrowImageBlock")->SetActive(false);
        help->ChangesFindSkill(c.category);
        help->FindCategory();
        // The two runs bracket the 0.7 s delay: 0.5 s is too early, and 0.5 + 0.4 = 0.9 s is past
        // it.
        world.Run(0.5);
        for (lp::GameObject* button : block->children())
            EXPECT_FALSE(button->Find("IndexArrowImageBlock")->activeSelf()) << "not before 0.7 s";
        world.Run(0.4);
        // A null name makes the expected value false before the comparison, so the name is never
        // compared with a null pointer.
        for (lp::GameObject* button : block->children())
            EXPECT_EQ(button->Find("IndexArrowImageBlock")->activeSelf(),
                      c.pointed && button->name() == c.pointed)
                << button->name();
    }
    // A profile hidden before the search finds nothing, and hiding it forgets the target.
    for (lp::GameObject* button : block->children()) button->Find("IndexArrowImageBlock")->SetActive(false);
    // The profile is hidden while the search is still waiting. The one second run afterwards
    // outlasts the 0.7 s delay, so a search that had survived would have lit Nutrition, the button
    // of category 1.
    help->ChangesFindSkill(1);
    help->FindCategory();
    profile->SetActive(false);
    EXPECT_EQ(help->_categoryFindSkill, 0);
    world.Run(1);
    EXPECT_FALSE(block->Find("Nutrition/IndexArrowImageBlock")->activeSelf());
}

TEST_F(QuestGuidance, TheMenuArrowLastsTenSecondsAndTheEntriesOneOpening) {
    lp::GameObject* header = lp::GameObject::Create("Header");
    lp::GameObject* menuArrow = Arrow(header);
    lp::GameObject* menu = lp::GameObject::Create("Menu");
    menu->SetActive(false);
    auto* help = menu->AddComponent<QuestHelpLeaveReviewAboutGame>();
    help->_indexArrowHamburgerMenu = menuArrow;
    // Each entry has its own child object of the menu and its own arrow, so the four can be told
    // apart.
    auto entry = [&](const std::string& name) {
        auto* control = lp::GameObject::Create(name, menu)->AddComponent<QuestOpenLeaveReviewAboutGame>();
        control->_indexArrowOpenQuests = Arrow(control->gameObject());
        return control;
    };
    help->_helpFeedBackBtn = entry("Rate");
    help->_helpFeedPanel = entry("RatingSheet");
    help->_helpAccount = entry("Account");
    help->_helpVkBtn = entry("Community");
    // This reads the arrow's own flag, not its visibility in the tree, so the entries can be
    // checked while the menu above them is hidden.
    auto shown = [](const lp::Ref<QuestOpenLeaveReviewAboutGame>& control) {
        return control->_indexArrowOpenQuests->activeSelf();
    };

    help->OpenReviewBtn();
    EXPECT_TRUE(menuArrow->activeSelf());
    EXPECT_TRUE(shown(help->_helpFeedBackBtn));
    EXPECT_TRUE(shown(help->_helpFeedPanel));
    EXPECT_FALSE(shown(help->_helpAccount));
    // 9.5 s is just inside the ten seconds, and one more second makes 10.5 s, just past them.
    world.Run(9.5);
    EXPECT_TRUE(menuArrow->activeSelf());
    world.Run(1);
    EXPECT_FALSE(menuArrow->activeSelf()) << "off after 10 s, the menu never opened";

    // The next opening shows the entries' arrows; the one after it does not.
    menu->SetActive(true);
    // The menu arrow's timeout left the entries' arrows alone: they wait for an opening, however
    // late it comes, and a close and a second opening use them up.
    EXPECT_TRUE(shown(help->_helpFeedBackBtn));
    menu->SetActive(false);
    menu->SetActive(true);
    EXPECT_FALSE(shown(help->_helpFeedBackBtn));
    EXPECT_FALSE(shown(help->_helpFeedPanel));

    // Another guidance replaces the entries' arrows; opening the menu puts the menu arrow off.
    menu->SetActive(false);
    // No time runs between these calls and the opening, so it is the opening, not the ten-second
    // limit, that puts the menu arrow off below.
    help->OpenLinkAccount();
    help->OpenLinkVkBtn();
    menu->SetActive(true);
    EXPECT_FALSE(menuArrow->activeSelf());
    EXPECT_FALSE(shown(help->_helpAccount)) << "cleared by the later guidance";
    EXPECT_TRUE(shown(help->_helpVkBtn));
}

}  // namespace

namespace {

// The system quests' start buttons on the real menu: the menu button's arrow, then on the next
// opening of the menu the arrows of the quest's entries.
TEST_F(QuestGuidance, ASystemQuestPointsAtItsEntriesOfTheRealMenu) {
    PlayerPrefsSafe::SetString("Language", "ru");  // the community entry shows for Russian players
    BuildMenuWithQuestGuidance(HomePanelContext{});
    world.Frame();
    lp::GameObject* menuButton = lp::FindObject("MenuHeader")->Find("MenuButton");
    lp::GameObject* menuArrow = menuButton->Find(QuestHelpLeaveReviewAboutGame::kArrowName);
    lp::GameObject* canvas = lp::FindObject(MenuSheets::kCanvas);
    // Lists the entries whose arrow is on, in a fixed order and separated by spaces, so one string
    // comparison also proves that no other entry is marked. An entry without an arrow counts as
    // unmarked.
    auto arrows = [&] {
        std::string shown;
        for (const char* entry : {"MenuSheet/Body/FeedbackButton", "FeedbackSheet/Body/Stars",
                                  "MenuSheet/Body/AccountButton", "MenuSheet/Body/CommunityButton"}) {
            lp::GameObject* arrow = canvas->Find(std::string(entry) + "/IndexArrowImageBlock");
            if (arrow && arrow->activeSelf()) shown += std::string(shown.empty() ? "" : " ") + entry;
        }
        return shown;
    };
    // The 0.8 s run is far below the arrow's 10 s, so an arrow found off after it was put off by
    // the opening.
    auto openMenu = [&] {
        menuButton->GetComponent<lp::Button>()->Invoke();
        world.Run(0.8);
    };
    auto closeMenu = [&] {
        canvas->Find("MenuSheet")->GetComponent<SliderPanel>()->ClosePanel();
        world.Run(1.0);
    };

    struct Case {
        const char* acronym;
        const char* entries;
    };
    const Case cases[] = {
        {"quest_leave_review_about_game", "MenuSheet/Body/FeedbackButton FeedbackSheet/Body/Stars"},
        {"quest_link_email", "MenuSheet/Body/AccountButton"},
        {"quest_subscribe_vk", "MenuSheet/Body/CommunityButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acronym);
        GoToSystemQuest(c.acronym);
        // Stops the test here if the button has no arrow, since the next line dereferences it.
        ASSERT_NE(menuArrow, nullptr);
        EXPECT_TRUE(menuArrow->activeSelf());
        openMenu();
        EXPECT_FALSE(menuArrow->activeSelf()) << "the menu is open";
        EXPECT_EQ(arrows(), c.entries);
        closeMenu();
        openMenu();
        EXPECT_EQ(arrows(), "") << "for one opening only";
        closeMenu();
        // With the two openings and closings before it this makes 13.6 s, so no ten-second arrow
        // of this case reaches into the next one.
        world.Run(10);
    }

    // Visiting the community page puts its arrow away at once.
    GoToSystemQuest("quest_subscribe_vk");
    openMenu();
    canvas->Find("MenuSheet/Body/CommunityButton")->GetComponent<lp::Button>()->Invoke();
    EXPECT_EQ(arrows(), "");
}

}  // namespace
