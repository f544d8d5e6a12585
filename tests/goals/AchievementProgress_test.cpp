// Achievement progress on the device: the category rules, earning thresholds and count stages,
// the one writer of progress, and collecting rewards.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/LoadLocalUserProgressAchievements.h"
#include "goals/UserACountStage.h"
#include "player/EducationDirectory.h"
#include "tests/goals/AchievementsWorld.h"

namespace {

using namespace achievements_test;
namespace A = AchievementsConst;

// Feeds player events into CalculateProgressAchievements and follows them through progress rows,
// earned achievements, count stages and collected rewards. Progress and StoredProgress read the
// same category from the directory's memory and from the stored table, and both return -1 for a
// missing row so that it differs from a real 0. Money arrives indirectly, through
// PlayerAssetManagement, while the other events call the calculator itself. Reports to the server
// go out only when the kit runs, so the tests that count requests call Run first.
int Progress(int category) {
    const auto* row = AchievementsDirectory::Instance().UserACategoryProgress.Find(category);
    return row ? row->value : -1;
}

int StoredProgress(int category) {
    const auto table = LoadLocalUserProgressAchievements::GetProgressA();
    const auto* row = table.Find(category);
    return row ? row->value : -1;
}

// Only ended programs get a training_end; the others keep the default, and that is what separates
// finished from unfinished. UserEducationData must already hold a table when this is called.
void AddProgram(int id, int etype, bool ended) {
    UserEProgramsModel::Data program;
    program.eprogram_id = id;
    program.etype_id = etype;
    if (ended) program.training_end = "2026-01-01 10:00:00";
    EducationDirectory::Instance().UserEducationData->Set(id, program);
}

class AchievementProgress : public ::testing::Test {
 protected:
    CalculateProgressAchievements& calc = CalculateProgressAchievements::Instance();
    World world;
};

TEST_F(AchievementProgress, EachTriggerRaisesItsCategory) {
    struct Case {
        const char* what;
        // The actions are stored here and called in the loop after the reset, so none of them sees
        // what an earlier case left behind.
        std::function<void()> act;
        int category;
        int expected;  // -1: no row written
    };
    auto& assets = PlayerAssetManagement::Instance();
    const Case cases[] = {
        {"money held", [&] { assets.SetMoney(5000, false); }, A::oligarch_ACATEGORY_ID, 5000},
        {"less money keeps the maximum",
         [&] {
             // This category keeps the highest sum ever held: 5000 and then 100 leaves 5000.
             assets.SetMoney(5000, false);
             assets.SetMoney(100, false);
         },
         A::oligarch_ACATEGORY_ID, 5000},
        {"diamonds spent", [&] { calc.SpentDiamonds(-5); }, A::A_CATEGORY_SPEND_DIAMONDS, 5},
        {"diamonds spent twice add up",
         [&] {
             // Spending arrives as a negative change and is summed, not held to a maximum: 5 + 2 =
             // 7.
             calc.SpentDiamonds(-5);
             calc.SpentDiamonds(-2);
         },
         A::A_CATEGORY_SPEND_DIAMONDS, 7},
        {"diamonds gained do not count", [&] { calc.SpentDiamonds(5); }, A::A_CATEGORY_SPEND_DIAMONDS, -1},
        {"a minute of play", [&] { calc.InvokeChangesCalculateOneMinute(); }, A::A_CATEGORY_STAY, 1},
        {"health restored, fraction dropped", [&] { calc.CalculateHealer(2.7f); }, A::healer_ACATEGORY_ID, 2},
        {"less than one health point", [&] { calc.CalculateHealer(0.6f); }, A::healer_ACATEGORY_ID, -1},
        {"finished stage-1 programs", [&] { calc.UpdateEductionSystem(); }, A::A_CATEGORY_BACHELOR_1, 2},
        {"finished stage-2 programs", [&] { calc.UpdateEductionSystem(); }, A::A_CATEGORY_MASTER_2, 1},
        {"no finished stage-3 program", [&] { calc.UpdateEductionSystem(); }, A::A_CATEGORY_DOCTORAL_3, -1},
        {"no job, no wealth", [&] { calc.CalculateWork(); }, A::wealthy_janitor_ACATEGORY_ID, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Memory and store have to be cleared together. With only the memory emptied, the next
        // write would build on the stored rows and carry the previous case's values along.
        AchievementsDirectory::Instance().ExitInAccount();
        PlayerPrefsSafe::DeleteKey(A::USER_ACHIEVEMENTS_PROGRESS);
        // Sets the field directly, because going through SetMoney would itself report progress for
        // the money category.
        assets.PlayerMoney = 0;
        // A new table replaces the last case's programs. Programs 1 and 4 give stage 1 its count
        // of 2, program 2 gives stage 2 its 1, and the unfinished program 7 must not raise stage 1
        // to 3.
        EducationDirectory::Instance().UserEducationData.emplace();
        AddProgram(1, 1, true);
        AddProgram(4, 1, true);
        AddProgram(2, 2, true);
        AddProgram(7, 1, false);
        c.act();
        EXPECT_EQ(Progress(c.category), c.expected);
        EXPECT_EQ(StoredProgress(c.category), c.expected);
    }
}

TEST_F(AchievementProgress, AValueEarnsEveryThresholdItReachesThenEntersTheStagesOnce) {
    // A sum of 120 reaches the thresholds 50 and 100 but not 200. Achievement 4 belongs to
    // category 1, so money cannot earn it.
    SetCatalogue(
        {Achievement(1, 18, 50), Achievement(2, 18, 100), Achievement(3, 18, 200), Achievement(4, 1, 1)},
        {Stage(1, 0), Stage(2, 2), Stage(3, 3)});
    PlayerAssetManagement::Instance().SetMoney(120, false);
    const auto& directory = AchievementsDirectory::Instance();
    ASSERT_EQ(directory.UserAchievements.Count(), 2u);
    // The earned table keeps the order in which the thresholds were passed, lowest first.
    EXPECT_EQ(directory.UserAchievements.begin()->first, 1);
    EXPECT_EQ((directory.UserAchievements.begin() + 1)->first, 2);
    const auto& earned = directory.UserAchievements.At(2);
    EXPECT_EQ(earned.reward_is_received, 0);
    EXPECT_FALSE(earned.IsSaveServer);
    // Count 2 is reached; count 0 never; count 3 only with the third achievement.
    EXPECT_TRUE(directory.UserACountStages.Contains(2));
    EXPECT_FALSE(directory.UserACountStages.Contains(1));
    EXPECT_FALSE(directory.UserACountStages.Contains(3));
    EXPECT_TRUE(UserACountStage::GetAllUserACountStage().Contains(2));
    ASSERT_TRUE(AchievementsUserSystem::GetData(AchievementsUserSystem::Key));
    EXPECT_EQ(AchievementsUserSystem::GetData(AchievementsUserSystem::Key)->Count(), 2u);

    // One minute raises category 1 to 1 and earns achievement 4, the third in all, which enters
    // stage 3. Entering does not pay: the reward stays uncollected.
    calc.InvokeChangesCalculateOneMinute();
    EXPECT_TRUE(directory.UserACountStages.Contains(3));
    EXPECT_EQ(directory.UserACountStages.At(3).reward_is_received, 0);
}

TEST_F(AchievementProgress, AnUnreadableStoredTableNeverReducesTheProgressToOneRow) {
    calc.CalculateHealer(10);
    calc.SpentDiamonds(-3);
    // Each write stores the whole table. If the next one took this unreadable text as its base,
    // only the minute of play would survive, so the rows in memory have to be the base.
    PlayerPrefsSafe::SetString(A::USER_ACHIEVEMENTS_PROGRESS, "{not json");
    calc.InvokeChangesCalculateOneMinute();
    EXPECT_EQ(StoredProgress(A::healer_ACATEGORY_ID), 10);
    EXPECT_EQ(StoredProgress(A::A_CATEGORY_SPEND_DIAMONDS), 3);
    EXPECT_EQ(StoredProgress(A::A_CATEGORY_STAY), 1);

    // Before this run has loaded anything, the stored rows are the base.
    AchievementsDirectory::Instance().ExitInAccount();
    // With the memory empty the base comes from the store, so 10 + 1 gives 11 and the other two
    // rows are kept.
    calc.CalculateHealer(1);
    EXPECT_EQ(StoredProgress(A::healer_ACATEGORY_ID), 11);
    EXPECT_EQ(StoredProgress(A::A_CATEGORY_SPEND_DIAMONDS), 3);
    EXPECT_EQ(StoredProgress(A::A_CATEGORY_STAY), 1);
}

TEST_F(AchievementProgress, ValuesAreHeldToTheIntRange) {
    const int max = std::numeric_limits<int>::max();
    // Converting a double beyond the int range is undefined in C++, so the value has to be limited
    // before it becomes an int.
    calc.AddProgress(calc.GetProgressToAchievements(A::healer_ACATEGORY_ID), 1e300);
    EXPECT_EQ(StoredProgress(A::healer_ACATEGORY_ID), max);
    // Adding to a row already at the maximum must leave it there; a plain int sum would overflow.
    calc.CalculateHealer(5);
    EXPECT_EQ(StoredProgress(A::healer_ACATEGORY_ID), max);
    // NaN compares false with both limits, so a range check alone may not catch it. No row may be
    // written for it, hence the -1.
    calc.AddProgress(calc.GetProgressToAchievements(A::A_CATEGORY_STAY),
                     std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(StoredProgress(A::A_CATEGORY_STAY), -1);
}

TEST_F(AchievementProgress, AnEarnedRewardIsPaidOnceAndItsCollectReported) {
    SetCatalogue({Achievement(1, 1, 1, 300, 4), Achievement(2, 1, 5)});
    // Progress 1 earns achievement 1 (threshold 1, reward 300 money and 4 diamonds) and leaves
    // achievement 2 (threshold 5) unearned.
    calc.CalculateStay();
    auto& directory = AchievementsDirectory::Instance();
    // Pretends the earning has already been reported, so that the false checked below can only
    // come from the collect.
    directory.UserAchievements.At(1).IsSaveServer = true;
    auto& assets = PlayerAssetManagement::Instance();
    EXPECT_FALSE(calc.GetRewardedA(2)) << "not earned";
    EXPECT_FALSE(calc.GetRewardedA(99)) << "unknown";

    ASSERT_TRUE(calc.GetRewardedA(1));
    EXPECT_EQ(assets.PlayerMoney, 300);
    EXPECT_EQ(assets.PlayerDiamonds, 4);
    const auto& record = directory.UserAchievements.At(1);
    EXPECT_EQ(record.reward_is_received, 1);
    EXPECT_FALSE(record.IsSaveServer) << "the collect is a new report";
    EXPECT_EQ(AchievementsUserSystem::GetData(AchievementsUserSystem::Key)->At(1).reward_is_received, 1);
    // The paid money counts toward the money held.
    EXPECT_EQ(Progress(A::oligarch_ACATEGORY_ID), 300);

    // A repeated collect is refused and pays nothing, so the money stays at 300 and not 600.
    EXPECT_FALSE(calc.GetRewardedA(1));
    EXPECT_EQ(assets.PlayerMoney, 300);
    world.kit.Run(0.2);
    // Nothing ran between earning and collecting, so the record is sent once and already carries
    // the collected state. The collect has a request of its own besides. The size is asserted
    // because the next line indexes the first entry.
    ASSERT_EQ(world.kit.http->Of("setUserAchievement").size(), 1u);
    EXPECT_EQ(world.kit.http->Of("setUserAchievement")[0].form.Get("reward_is_received"), "1");
    EXPECT_EQ(world.kit.http->Of("setUserAchievementRewardIsReceived").size(), 1u);
}

TEST_F(AchievementProgress, AStageIsCollectedOnceEnoughAchievementsAreEarned) {
    // The stage asks for 2 achievements and pays 100 money and 7 diamonds.
    SetCatalogue({Achievement(1, 1, 1), Achievement(2, 1, 2)}, {Stage(1, 2, 100, 7)});
    auto& directory = AchievementsDirectory::Instance();
    auto& assets = PlayerAssetManagement::Instance();
    const auto stage = directory.AllACountStages.At(1);

    calc.CalculateStay();
    EXPECT_FALSE(calc.GetRewardedACountStage(stage)) << "one achievement of two";
    EXPECT_EQ(assets.PlayerDiamonds, 0);

    // Earned without the check entering the stage: collecting enters it and pays it.
    AchievementsUserModel::Data second;
    second.achievement_id = 2;
    second.acategory_id = 1;
    // Writing to the table directly bypasses the earning check. Two achievements are then held
    // while stage 1 is still not entered, which the next assertion confirms.
    directory.UserAchievements.Set(2, second);
    ASSERT_FALSE(directory.UserACountStages.Contains(1));
    ASSERT_TRUE(calc.GetRewardedACountStage(stage));
    EXPECT_EQ(assets.PlayerMoney, 100);
    EXPECT_EQ(assets.PlayerDiamonds, 7);
    ASSERT_TRUE(directory.UserACountStages.Contains(1));
    EXPECT_EQ(directory.UserACountStages.At(1).reward_is_received, 1);
    EXPECT_EQ(UserACountStage::GetAllUserACountStage().At(1).reward_is_received, 1);

    EXPECT_FALSE(calc.GetRewardedACountStage(stage));
    EXPECT_EQ(assets.PlayerDiamonds, 7);
    world.kit.Run(0.2);
    // Of the three collect calls only the successful one is reported; the early and the repeated
    // one send nothing.
    EXPECT_EQ(world.kit.http->Of("setUserACountStageRewardIsReceived").size(), 1u);
}

}  // namespace
