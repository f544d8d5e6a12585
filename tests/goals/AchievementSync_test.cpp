// The achievement sync: what the three workers report every 20 s, what the answers confirm, and
// the cycle's end after the component is gone.
#include <gtest/gtest.h>

#include <string>

#include "core/StartCoroutinesConst.h"
#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/AllUpdateAchievementsSystem.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/UserACountStage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/time/Spawn.h"
#include "tests/goals/AchievementsWorld.h"

namespace {

using namespace achievements_test;

// Holds a fresh world for each test. The member world is built before SetUp runs, so the standing
// answers go to a transport that already exists.
class AchievementSync : public ::testing::Test {
 protected:
    // Every method the workers call gets a standing status 1. A test that needs a refusal, an
    // error or a delay overrides just that method, and the one-shot forms give way to the standing
    // answer afterwards.
    void SetUp() override {
        lp::GameObject::Create("Routines")->AddComponent<StartCoroutinesConst>();
        http().Answer("setUserAchievement", kOk);
        http().Answer("setUserAchievementRewardIsReceived", kOk);
        http().Answer("setUserACategoryProgress", kOk);
        http().Answer("setUserACountStageRewardIsReceived", kOk);
    }
    kit::ScriptedTransport& http() { return *world.kit.http; }
    // Returns the object so that a test can destroy it and watch what the cycle still does.
    lp::GameObject* StartSync() {
        lp::GameObject* object = lp::GameObject::Create("Sync");
        object->AddComponent<AllUpdateAchievementsSystem>();
        return object;
    }
    std::size_t Count(const std::string& method) { return http().Of(method).size(); }
    const AchievementsUserModel::Data& Record(int id) {
        return AchievementsDirectory::Instance().UserAchievements.At(id);
    }

    World world;
};

// Timeline: nothing at 19.5 s, the first report by 20.5 s is refused, the second by 40.5 s is
// confirmed, and nothing more goes out up to 80.5 s.
TEST_F(AchievementSync, AnEarnedAchievementIsReportedUntilConfirmed) {
    SetCatalogue({Achievement(1, 1, 1)});
    StartSync();
    http().AnswerOnce("setUserAchievement", R"({"status":0})");
    CalculateProgressAchievements::Instance().CalculateStay();
    world.kit.Run(19.5);
    EXPECT_EQ(Count("setUserAchievement"), 0u);
    world.kit.Run(1);
    ASSERT_EQ(Count("setUserAchievement"), 1u);
    EXPECT_EQ(http().Of("setUserAchievement")[0].form.Get("achievement_id"), "1");
    EXPECT_EQ(http().Of("setUserAchievement")[0].form.Get("reward_is_received"), "0");
    EXPECT_FALSE(Record(1).IsSaveServer) << "status 0 confirms nothing";
    world.kit.Run(20);
    EXPECT_EQ(Count("setUserAchievement"), 2u);
    EXPECT_TRUE(Record(1).IsSaveServer);
    // The record read back through GetData must carry the confirmation as well as the one in the
    // directory's table.
    EXPECT_TRUE(AchievementsUserSystem::GetData(AchievementsUserSystem::Key)->At(1).IsSaveServer);
    // Forty seconds span two more passes, so an unchanged count shows that a confirmed record is
    // skipped and not merely late.
    world.kit.Run(40);
    EXPECT_EQ(Count("setUserAchievement"), 2u);
}

// Reporting a collect takes two requests. The second goes out even when the first is refused, and
// its answer alone sets IsSaveServer.
TEST_F(AchievementSync, TheSecondAnswerOfACollectDecidesItsConfirmation) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        bool confirmed;
    };
    const Case cases[] = {
        {"both 1", R"({"status":1})", R"({"status":1})", true},
        {"first refused", R"({"status":0})", R"({"status":1})", true},
        {"second refused", R"({"status":1})", R"({"status":0})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCatalogue({Achievement(1, 1, 1)});
        // The cases share one world. A confirmation left over from an earlier case would make the
        // "second refused" case fail.
        AchievementsDirectory::Instance().ExitInAccount();
        CalculateProgressAchievements::Instance().CalculateStay();
        // Set by hand instead of through GetRewardedA, which leaves the ServerRequest below to
        // report the collect.
        AchievementsDirectory::Instance().UserAchievements.At(1).reward_is_received = 1;
        // Without clearing the log the count would grow with each case and the check for exactly 1
        // would fail from the second case on.
        http().sent.clear();
        http().AnswerOnce("setUserAchievement", c.first);
        http().AnswerOnce("setUserAchievementRewardIsReceived", c.second);
        AchievementsUserSystem system;
        lp::Spawn(system.ServerRequest(1, 1));
        // The run stays inside the iteration, while system, on which the request was started, is
        // still alive.
        world.kit.Run(0.5);
        EXPECT_EQ(Count("setUserAchievementRewardIsReceived"), 1u);
        EXPECT_EQ(Record(1).IsSaveServer, c.confirmed);
    }
}

// The report leaves with reward_is_received 0, the player collects while its answer is held, and
// then the answer arrives. Accepting it as confirmation would lose the collect, because confirmed
// records are not sent again.
TEST_F(AchievementSync, AnOlderReportDoesNotConfirmACollectMadeMeanwhile) {
    SetCatalogue({Achievement(1, 1, 1)});
    CalculateProgressAchievements::Instance().CalculateStay();
    http().Hold("setUserAchievement");
    AchievementsUserSystem system;
    lp::Spawn(system.ServerRequest(1, 0));
    world.kit.Run(0.1);
    // The collect's own request has to fail, otherwise its success could set the flag and hide
    // what the older answer does.
    http().Fail("setUserAchievementRewardIsReceived");
    ASSERT_TRUE(CalculateProgressAchievements::Instance().GetRewardedA(1));
    http().ReleaseHeld();
    world.kit.Run(0.5);
    EXPECT_FALSE(Record(1).IsSaveServer) << "the collect still has to reach the server";
}

// Progress rows have no confirmation that stops them: ten categories give 10 requests after one
// pass and 20 after two, although every answer was status 1.
TEST_F(AchievementSync, EveryProgressRowIsSentOnEveryPass) {
    for (int category = 1; category <= 10; ++category)
        CalculateProgressAchievements::Instance().AddProgress(
            CalculateProgressAchievements::Instance().GetProgressToAchievements(category), 5);
    StartSync();
    world.kit.Run(20.5);
    EXPECT_EQ(Count("setUserACategoryProgress"), 10u);
    world.kit.Run(20);
    EXPECT_EQ(Count("setUserACategoryProgress"), 20u);
    EXPECT_EQ(http().Of("setUserACategoryProgress")[0].form.Get("acategory_value"), "5");
}

TEST_F(AchievementSync, OnlyCollectedStagesAreReportedAndAFailureEndsThePass) {
    SetCatalogue({}, {Stage(1, 1), Stage(2, 2), Stage(3, 3), Stage(4, 4)});
    auto& stages = AchievementsDirectory::Instance().UserACountStages;
    for (int id : {1, 2, 3, 4}) {
        UserACountStage::AddCountStage(id);
        // Stage 2 stays uncollected between collected ones, so the worker has to step over it and
        // not stop there.
        stages.At(id).reward_is_received = id == 2 ? 0 : 1;
    }
    UserACountStage::SaveData();
    // Hits the request for stage 1, the first of the pass, so stages 3 and 4 are not tried until
    // the next pass.
    http().FailOnce("setUserACountStageRewardIsReceived", lp::HttpResult::ConnectionError);
    UserACountStage worker;
    lp::Spawn(worker.UpdateServerRequest());
    world.kit.Run(0.5);
    ASSERT_EQ(Count("setUserACountStageRewardIsReceived"), 1u) << "the later stages wait";
    lp::Spawn(worker.UpdateServerRequest());
    world.kit.Run(0.5);
    const auto sent = http().Of("setUserACountStageRewardIsReceived");
    // One failed attempt plus a full second pass for stages 1, 3 and 4. Index 0 is the failed
    // attempt, so the second pass starts at index 1.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].form.Get("acount_stage_id"), "1");
    EXPECT_EQ(sent[2].form.Get("acount_stage_id"), "3");
    EXPECT_EQ(sent[3].form.Get("acount_stage_id"), "4");
    EXPECT_TRUE(stages.At(4).IsSaveServer);
    EXPECT_FALSE(stages.At(2).IsSaveServer);
}

// The first pass falls at 20 s and the object is destroyed at 25 s. The pass due at 40 s still
// runs, then the cycle ends: the count is 2 at 45 s and still 2 at 105 s.
TEST_F(AchievementSync, OneMorePassRunsAfterTheComponentIsGone) {
    CalculateProgressAchievements::Instance().CalculateStay();
    lp::GameObject* sync = StartSync();
    world.kit.Run(25);
    EXPECT_EQ(Count("setUserACategoryProgress"), 1u);
    lp::Destroy(sync);
    world.kit.Run(20);
    EXPECT_EQ(Count("setUserACategoryProgress"), 2u);
    world.kit.Run(60);
    EXPECT_EQ(Count("setUserACategoryProgress"), 2u);
}

}  // namespace
