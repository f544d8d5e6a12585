// The achievements panel built by its builder: the card order and states, collecting from the
// cards, the stage cards, the badge and the updater.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/StartCoroutinesConst.h"
#include "goals/AchievementsPanel.h"
#include "goals/AchievementsPanelBuilder.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/MarkerAchievements.h"
#include "goals/UpdatePanelAchievements.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/goals/AchievementsWorld.h"

namespace {

using namespace achievements_test;

// Builds the real panel inside a bare canvas and leaves it hidden, so each test first sets the
// progress it needs and then calls Show.
class AchievementsPanelTest : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        // Categories 1 and 18 have two thresholds each, 11 and 12 have one, which makes four cards
        // because a category shows one card at a time. The stages need 1, 2 and 9 earned
        // achievements.
        SetCatalogue({Achievement(1, 1, 10, 0, 4), Achievement(2, 1, 20), Achievement(3, 18, 100, 0, 3),
                      Achievement(4, 18, 200), Achievement(5, 11, 10), Achievement(6, 12, 4)},
                     {Stage(1, 1, 0, 5), Stage(2, 2, 0, 10), Stage(3, 9, 0, 50)});
        // Status 0 makes the loaders started with the panel fall back at once, so the short run
        // below is enough to let them finish before the catalogue is set again.
        world.kit.http->Answer("getAchievements", R"({"status":0})");
        world.kit.http->Answer("getACountStages", R"({"status":0})");
        lp::GameObject* canvas = lp::GameObject::Create("Canvas");
        canvas->AddComponent<lp::RectTransform>()->Stretch();
        shell = MakeHomePanelShell(canvas, HomePanelNames::MainAchievementsPanel);
        HomePanelContext context;
        context.shell = shell;
        context.home.homePanels = canvas;
        BuildAchievementsPanel(context);
        world.kit.Frame();
        // The catalogue loaders fall back to the built-in copies: put the test's back.
        world.kit.Run(0.2);
        SetCatalogue({Achievement(1, 1, 10, 0, 4), Achievement(2, 1, 20), Achievement(3, 18, 100, 0, 3),
                      Achievement(4, 18, 200), Achievement(5, 11, 10), Achievement(6, 12, 4)},
                     {Stage(1, 1, 0, 5), Stage(2, 2, 0, 10), Stage(3, 9, 0, 50)});
    }

    // The value is the category's new total and not an increment: 5 followed by 6 on category 11
    // shows "6 / 10" in the updater test.
    void Raise(int category, double value) {
        auto& calc = CalculateProgressAchievements::Instance();
        calc.AddProgress(calc.GetProgressToAchievements(category), value);
    }
    // The frame after activation gives the panel time to build its cards; reading them before it
    // would be too early.
    void Show() {
        shell.panel->SetActive(true);
        world.kit.Frame();
    }
    // The live cards' names, in order.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (lp::GameObject* card : shell.list->Find("AllAchievements")->children())
            if (card->alive()) names.push_back(card->name());
        return names;
    }
    // The suffix is the category id and not the achievement id: achievement 5 of category 11 is on
    // card "11". Look the card up again after a change, since a refresh may replace the object.
    lp::GameObject* Card(const std::string& name) const {
        return shell.list->Find("AllAchievements/AchievementsTemplate_" + name);
    }
    // The path must exist and carry a Text, because neither lookup is checked for null.
    std::string TextOf(lp::GameObject* object, const std::string& path) const {
        return object->Find(path)->GetComponent<lp::Text>()->text();
    }
    // Reads the object's own flag, so a block inside a hidden parent can still count as shown.
    bool Shown(lp::GameObject* object, const std::string& path) const {
        return object->Find(path)->activeSelf();
    }
    // Here the suffix is the stage id.
    lp::GameObject* StageCard(int id) const {
        return shell.list->Find("AchievementsCategoryPanel/StageContent/CategoryAchievementsTemplate_" +
                                std::to_string(id));
    }

    World world;
    HomePanelShell shell;
};

TEST_F(AchievementsPanelTest, CardsListWaitingRewardsThenTheNearestThresholdsThenTheRest) {
    Raise(1, 10);   // achievement 1 earned, waiting
    Raise(18, 50);  // half way to 100
    Raise(11, 8);   // 0.8 of 10
    Show();
    // Category 1 leads because its reward waits. The others follow by fraction: 11 at 8/10 = 0.8,
    // 18 at 50/100 = 0.5, 12 at 0/4 = 0.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"AchievementsTemplate_1", "AchievementsTemplate_11",
                                                 "AchievementsTemplate_18", "AchievementsTemplate_12"}));
    lp::GameObject* waiting = Card("1");
    EXPECT_EQ(TextOf(waiting, "Description"), "Achievement 1");
    EXPECT_EQ(TextOf(waiting, "ValueProgress"), "10 / 10");
    EXPECT_TRUE(Shown(waiting, "PickupBtn")) << "at the threshold";
    EXPECT_FLOAT_EQ(waiting->Find("IconProgress")->GetComponent<lp::Image>()->fillAmount(), 1.0f);
    // Exactly at the threshold the bar is filled to 1 but has no special sprite; that one appears
    // only past the threshold, as checked further down.
    EXPECT_TRUE(waiting->Find("IconProgress")->GetComponent<lp::Image>()->sprite().empty());
    // A reward part of 0 hides its block: achievement 1 gives no money and 4 diamonds.
    EXPECT_FALSE(Shown(waiting, "MoneyBlock"));
    EXPECT_TRUE(Shown(waiting, "DiamondsBlock"));
    EXPECT_EQ(TextOf(waiting, "DiamondsBlock/Value"), "+4");
    EXPECT_EQ(waiting->Find("Icon")->GetComponent<lp::Image>()->sprite(),
              "HomeScene/Achievements/achievement_stay");
    EXPECT_FALSE(Shown(Card("18"), "PickupBtn"));
    // A category without any progress still gets its card, counted from 0.
    EXPECT_EQ(TextOf(Card("12"), "ValueProgress"), "0 / 4");

    // Collected: the category's next threshold takes its place, equal fractions keep their order.
    waiting->Find("PickupBtn")->GetComponent<lp::Button>()->Invoke();
    world.kit.Frame();
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 4);
    // Category 1 now aims at 20 with a progress of 10, a fraction of 0.5 that ties with 18. It
    // stays ahead of 18 but drops behind 11 at 0.8.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"AchievementsTemplate_11", "AchievementsTemplate_1",
                                                 "AchievementsTemplate_18", "AchievementsTemplate_12"}));
    EXPECT_EQ(TextOf(Card("1"), "Description"), "Achievement 2");

    // Past the threshold: the full bar.
    Raise(18, 150);
    world.kit.Frame();
    // 150 passes the threshold of 100, so achievement 3 is earned and its waiting reward moves
    // category 18 to the front.
    EXPECT_EQ(Cards().front(), "AchievementsTemplate_18");
    EXPECT_EQ(Card("18")->Find("IconProgress")->GetComponent<lp::Image>()->sprite(),
              "HomeScene/Achievements/full_progress_bar");
    EXPECT_TRUE(Shown(Card("18"), "DiamondsBlock"));
}

// A user record can name an achievement the catalogue lacks. Record 77 must be left out without
// disturbing the four catalogue categories.
TEST_F(AchievementsPanelTest, AnEarnedAchievementMissingFromTheCatalogueGetsNoCard) {
    AchievementsUserModel::Data stray;
    stray.achievement_id = 77;
    stray.acategory_id = 5;
    AchievementsDirectory::Instance().UserAchievements.Set(77, stray);
    Show();
    EXPECT_EQ(Cards().size(), 4u);
}

TEST_F(AchievementsPanelTest, StageCardsAndTheBadgeFollowTheEarnedCount) {
    Raise(1, 20);  // achievements 1 and 2: stages 1 and 2 reached
    Show();
    // The header counts earned achievements, collected or not: neither reward has been taken here.
    EXPECT_EQ(TextOf(shell.list->Find("AchievementsCategoryPanel"), "ValueEndCountAchievements"), "2");
    struct Case {
        int stage;
        bool done, pickup, reward;
    };
    // With 2 earned, stages 1 and 2 are reached and offer the button, while stage 3 needs 9 and
    // shows its reward instead. No stage is done before its reward is collected.
    for (const Case& c :
         {Case{1, false, true, false}, Case{2, false, true, false}, Case{3, false, false, true}}) {
        SCOPED_TRACE(c.stage);
        lp::GameObject* card = StageCard(c.stage);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Shown(card, "DoneBlock"), c.done);
        EXPECT_EQ(Shown(card, "ProgressBlock/PickupBtn"), c.pickup);
        EXPECT_EQ(Shown(card, "ProgressBlock/BlockReward"), c.reward);
    }
    auto* bar = StageCard(3)->Find("ProgressBlock/ImageProgress")->GetComponent<lp::Image>();
    // 2 earned of the 9 that stage 3 needs, about 0.222.
    EXPECT_NEAR(bar->fillAmount(), 2.0f / 9.0f, 1e-5);
    EXPECT_EQ(bar->color(), AchievementsCategoryPanel::kProgressColor);
    EXPECT_EQ(StageCard(2)->Find("ProgressBlock/ImageProgress")->GetComponent<lp::Image>()->color(),
              AchievementsCategoryPanel::kReadyColor);
    EXPECT_EQ(TextOf(StageCard(2), "ProgressBlock/PickupBtn/Label"), "10");
    // Two achievements and two entered stages wait.
    EXPECT_EQ(MarkerAchievements::GetNotRewardReceived(), 4);

    StageCard(2)->Find("ProgressBlock/PickupBtn")->GetComponent<lp::Button>()->Invoke();
    world.kit.Frame();
    // Only the stage pays here; the achievements' own diamonds stay uncollected.
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, 10);
    EXPECT_TRUE(Shown(StageCard(2), "DoneBlock"));
    EXPECT_FALSE(Shown(StageCard(2), "ProgressBlock"));
    // Collecting stage 2 takes one off the four: two achievements and stage 1 remain.
    EXPECT_EQ(MarkerAchievements::GetNotRewardReceived(), 3);
}

TEST_F(AchievementsPanelTest, TheUpdaterRefreshesOnlyAShownPanelAndStaysSingle) {
    // The updater already exists after SetUp, before the panel has ever been shown.
    ASSERT_NE(UpdatePanelAchievements::Instance, nullptr);
    Raise(11, 5);
    EXPECT_TRUE(Cards().empty()) << "hidden: nothing built";
    Show();
    EXPECT_EQ(TextOf(Card("11"), "ValueProgress"), "5 / 10");
    Raise(11, 6);
    // No second Show is needed: with the panel visible, the progress change reaches the card by
    // the next frame.
    world.kit.Frame();
    EXPECT_EQ(TextOf(Card("11"), "ValueProgress"), "6 / 10");

    UpdatePanelAchievements* first = UpdatePanelAchievements::Instance;
    lp::GameObject* second = lp::GameObject::Create("Second");
    // A second updater gives way to the first: Instance keeps its value and the newcomer's whole
    // object is destroyed, not just the component.
    second->AddComponent<UpdatePanelAchievements>();
    EXPECT_EQ(UpdatePanelAchievements::Instance, first);
    EXPECT_FALSE(second->alive());
}

}  // namespace
