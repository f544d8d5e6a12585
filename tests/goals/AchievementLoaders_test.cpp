// Loading the achievement catalogues and the player's achievement data: fallbacks, the checks
// that follow a load, and the merge of a server load with what the device holds.
#include <gtest/gtest.h>

#include <string>

#include "core/CatalogueCache.h"
#include "core/GetPlayerDataFromServer.h"
#include "goals/AchievementsCatalogueLoaders.h"
#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/LoadLocalUserProgressAchievements.h"
#include "goals/UserACountStage.h"
#include "platform/services/IFiles.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "tests/goals/AchievementsWorld.h"

namespace {

using namespace achievements_test;

// Drives the achievement loaders against scripted server answers and checks what lands in the
// directory singleton, the cache files and the stored tables. The tests on player data first earn
// something through CalculateProgressAchievements, then drop the in-memory state with
// ExitInAccount, so only the stored tables can supply the device's side of a load. A spawned
// loader gets its time from the kit's Run, so results are checked only after that call. Catalogue
// loads are followed by the earning checks, which lets progress made before a catalogue arrived
// still count.
std::string CachePath(const CacheFile& file) { return lp::Services::Files().DataPath() + file.path; }

class AchievementLoaders : public ::testing::Test {
 protected:
    kit::ScriptedTransport& http() { return *world.kit.http; }
    // gtest builds a new fixture for each test, so each one starts with its own World and its own
    // scripted transport.
    World world;
};

// Each answer is refused as a whole: one repeated id, or a status other than 1, discards rows that
// would parse on their own, and the 54 built-in rows are used instead.
TEST_F(AchievementLoaders, ACatalogueAnswerWithoutUsableRowsFallsBackToTheBuiltInCopy) {
    struct Case {
        const char* what;
        std::string answer;
    };
    const Case cases[] = {
        {"no rows", R"({"status":1,"data":[]})"},
        {"an id twice",
         R"({"status":1,"data":[{"achievement_id":1,"acategory_id":1},{"achievement_id":1,"acategory_id":2}]})"},
        {"another status", R"({"status":0,"data":[{"achievement_id":1,"acategory_id":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both copies go before each case. Otherwise the 54 rows left in the file or in memory by
        // the previous case would satisfy the checks without a new fallback.
        lp::Services::Files().Delete(CachePath(CacheFiles::AllAchievements));
        AchievementsDirectory::Instance().AllAchievements.Clear();
        http().AnswerOnce("getAchievements", c.answer);
        lp::Spawn(LoadGetAllAchievements::LoadAllAchievements());
        world.kit.Run(0.2);
        EXPECT_EQ(AchievementsDirectory::Instance().AllAchievements.Count(), 54u);
        // The cache file is the built-in copy, never the unusable answer.
        const auto cached = lp::Services::Files().Read(CachePath(CacheFiles::AllAchievements));
        // Must stop the test here when there is no file, because the next line dereferences the
        // result.
        ASSERT_TRUE(cached);
        EXPECT_EQ(JsonHelper::FromJson<AchievementsModel::Data>(*cached).size(), 54u);
    }
}

TEST_F(AchievementLoaders, LoadedCataloguesEarnWhatTheStoredProgressReached) {
    auto& calc = CalculateProgressAchievements::Instance();
    // Category 1 reaches 700 while the catalogue is empty, so there is no threshold to compare
    // with yet. The later load has to make the comparison: 700 reaches 60 and 600 but not 3000.
    calc.AddProgress(calc.GetProgressToAchievements(AchievementsConst::A_CATEGORY_STAY), 700);
    EXPECT_TRUE(AchievementsDirectory::Instance().UserAchievements.Empty()) << "no catalogue yet";
    http().Answer("getAchievements",
                  R"({"status":1,"data":[{"achievement_id":7,"acategory_id":1,"achievement_value":60},
        {"achievement_id":8,"acategory_id":1,"achievement_value":600},{"achievement_id":9,"acategory_id":1,"achievement_value":3000}]})");
    http().Answer("getACountStages", R"({"status":1,"data":[{"acount_stage_id":1,"achievement_count":2}]})");
    lp::Spawn(LoadGetAllAchievements::LoadAllAchievements());
    world.kit.Run(0.2);
    const auto& directory = AchievementsDirectory::Instance();
    EXPECT_TRUE(directory.UserAchievements.Contains(7));
    EXPECT_TRUE(directory.UserAchievements.Contains(8));
    EXPECT_FALSE(directory.UserAchievements.Contains(9));
    // The two achievements earned above meet the stage's achievement_count of 2, so loading the
    // stages is enough to enter stage 1; no further progress is made.
    lp::Spawn(AchievementsLoadACountStages::LoadACountStages());
    world.kit.Run(0.2);
    EXPECT_TRUE(directory.UserACountStages.Contains(1));
    EXPECT_TRUE(lp::Services::Files().Exists(CachePath(CacheFiles::ACountStages)));
}

TEST_F(AchievementLoaders, AServerLoadMergesWithWhatTheDeviceHolds) {
    SetCatalogue({Achievement(1, 1, 1), Achievement(2, 1, 2), Achievement(3, 18, 10)},
                 {Stage(1, 1), Stage(2, 2)});
    auto& directory = AchievementsDirectory::Instance();
    // On the device: progress of two categories, achievement 1 collected and 3 earned offline,
    // stage 1 collected.
    auto& calc = CalculateProgressAchievements::Instance();
    // Progress 1 reaches achievement 1 (threshold 1) but not achievement 2 (threshold 2), so the
    // device never earns 2 and it can only come from the server.
    calc.AddProgress(calc.GetProgressToAchievements(1), 1);
    // 50 passes the threshold 10 of achievement 3, which the server's list leaves out.
    calc.AddProgress(calc.GetProgressToAchievements(18), 50);
    ASSERT_TRUE(calc.GetRewardedA(1));
    ASSERT_TRUE(directory.UserAchievements.Contains(3));
    ASSERT_TRUE(calc.GetRewardedACountStage(directory.AllACountStages.At(1)));
    directory.ExitInAccount();  // as at a start, before the local loads

    // The server knows achievement 2 as collected and still has achievement 1 as uncollected, the
    // opposite of what the device holds for 1.
    http().Answer("getUserAchievements",
                  R"({"status":1,"data":[{"achievement_id":2,"acategory_id":1,"reward_is_received":1},
                      {"achievement_id":1,"acategory_id":1,"reward_is_received":0}]})");
    // One category for each outcome: 1 is higher on the server (4 against 1), 18 is higher on the
    // device (50 against 20), and 19 exists only on the server.
    http().Answer(
        "getUserACategoryProgress",
        R"({"status":1,"data":[{"acategory_id":1,"value":4},{"acategory_id":18,"value":20},{"acategory_id":19,"value":130}]})");
    // The server sends only stage 2 and the device holds only stage 1, so both must be present and
    // collected after the merge.
    http().Answer(
        "getUserACountStages",
        R"({"status":1,"data":[{"acount_stage_id":2,"achievement_count":2,"reward_is_received":1}]})");
    lp::Spawn(AchievementsLoadUserData::LoadServer());
    lp::Spawn(AchievementsLoadUserProgress::LoadServer());
    lp::Spawn(AchievementsLoadUserCountStage::LoadServer());
    world.kit.Run(0.3);

    // The union by id: 1 is on both sides, 2 only on the server, 3 only on the device. Replacing
    // the device's table with the server's list would leave two.
    ASSERT_EQ(directory.UserAchievements.Count(), 3u);
    EXPECT_EQ(directory.UserAchievements.At(2).reward_is_received, 1);
    EXPECT_EQ(directory.UserAchievements.At(1).reward_is_received, 1) << "the device's collect stays";
    EXPECT_FALSE(directory.UserAchievements.At(1).IsSaveServer) << "and is reported again";
    EXPECT_TRUE(directory.UserAchievements.Contains(3)) << "earned offline";
    const auto progress = LoadLocalUserProgressAchievements::GetProgressA();
    EXPECT_EQ(progress.At(1).value, 4);
    EXPECT_EQ(progress.At(18).value, 50) << "the higher value";
    EXPECT_EQ(progress.At(19).value, 130);
    EXPECT_EQ(directory.UserACountStages.At(1).reward_is_received, 1);
    EXPECT_EQ(directory.UserACountStages.At(2).reward_is_received, 1);
    // The merged table is written back as well, so the next local load starts from all three rows.
    EXPECT_EQ(AchievementsUserSystem::GetData(AchievementsUserSystem::Key)->Count(), 3u);
    // An accepted server load sets its own mark, one for each of the three kinds of data.
    GetPlayerDataFromServer flags;
    EXPECT_TRUE(flags.AchievementsUser());
    EXPECT_TRUE(flags.ProgressAchievementsUser());
    EXPECT_TRUE(flags.ACountCategoryAchievementsUser());
}

TEST_F(AchievementLoaders, ARefusedOrRepeatedServerListLoadsTheStoreAndLeavesTheMark) {
    SetCatalogue({Achievement(1, 1, 1)});
    // Stores achievement 1 as earned: one step of category 1 reaches its threshold of 1.
    CalculateProgressAchievements::Instance().CalculateStay();
    AchievementsDirectory::Instance().ExitInAccount();
    // Id 5 appears twice, so the list is refused and not even its first row is taken over.
    http().AnswerOnce(
        "getUserAchievements",
        R"({"status":1,"data":[{"achievement_id":5,"acategory_id":1},{"achievement_id":5,"acategory_id":1}]})");
    lp::Spawn(AchievementsLoadUserData::LoadServer());
    world.kit.Run(0.2);
    const auto& directory = AchievementsDirectory::Instance();
    EXPECT_TRUE(directory.UserAchievements.Contains(1));
    EXPECT_FALSE(directory.UserAchievements.Contains(5));
    // The mark stays unset, so a refused answer does not count as a finished server load.
    EXPECT_FALSE(GetPlayerDataFromServer().AchievementsUser());
}

TEST_F(AchievementLoaders, WithoutAUidNothingIsAskedNorLoaded) {
    SetCatalogue({Achievement(1, 1, 1)});
    CalculateProgressAchievements::Instance().CalculateStay();
    AchievementsDirectory::Instance().ExitInAccount();
    // The uid is removed only after achievement 1 has been earned and stored. The empty tables
    // below therefore show that the local load was skipped too, not that there was nothing to
    // load.
    PlayerPrefsSafe::SetString(Global::PLAYER_UID, "");
    AchievementsLoadUserData().LoadAchievementsServerData();
    AchievementsLoadUserProgress().LoadAcategoryServerData();
    AchievementsLoadUserCountStage().LoadACountStageServerData();
    world.kit.Run(0.2);
    EXPECT_TRUE(http().sent.empty());
    EXPECT_TRUE(AchievementsDirectory::Instance().UserAchievements.Empty());
    EXPECT_TRUE(AchievementsDirectory::Instance().UserACategoryProgress.Empty());
}

}  // namespace
