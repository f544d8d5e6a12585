// Education: the speed-up cuts, the server rows' seconds left, the pending-report queues and a
// sync pass, the start check and the first start report, the countdown on the manual clock and
// its catch-up, the cancel report and the speed-up limit.
#include <gtest/gtest.h>

#include "career/CalculateTimeToSpeedUp.h"
#include "career/CancelButtonEducation.h"
#include "career/CheckStartLearnEducation.h"
#include "career/EAdsCallToServer.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EducationLogic.h"
#include "career/SaveCancelEduc.h"
#include "career/SaveServerEducationData.h"
#include "career/SaveServerUserProgram.h"
#include "career/StartLearnEducation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace {

class Education : public ::testing::Test {
 protected:
    void SetUp() override {
        EducationDirectory::Instance().UserEducationData.emplace();
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        ASSERT_EQ(EducationDirectory::Instance().EducationData.Count(), 21u);
    }
    void TearDown() override { EducationDirectory::Instance().UserEducationData.reset(); }
    UserEProgramsModel::Data Record(int id, int seconds) {
        UserEProgramsModel::Data record;
        const auto& row = EducationDirectory::Instance().EducationData.At(id);
        record.eprogram_id = id;
        record.efaculty_id = row.efaculty_id;
        record.etype_id = row.etype_id;
        record.study_time = row.study_time;
        record.training_seconds = seconds;
        return record;
    }
    kit::KitWorld world;
};

TEST(EducationSpeedUp, CutsByTimeLeft) {
    struct Case {
        int left;
        int after;
    };
    for (Case c : {Case{1000, 870}, Case{600, 510}, Case{599, 509}, Case{1234, 1081}, Case{60, -30}}) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(c.left - static_cast<int>(CalculateTimeToSpeedUp::Calculate(c.left)), c.after);
    }
}

TEST_F(Education, ServerRowsGetTheirSecondsLeft) {
    OrderedDictionary<int, UserEProgramsModel::Data> table;
    auto running = Record(1, 0);
    running.study_time = 10;
    running.seconds_passed = 150;
    auto ended = Record(2, 7);
    ended.training_end = "2026-01-01 10:00:00";
    table.Set(1, running);
    table.Set(2, ended);
    ELoadUserProgram::ChangesTimeServerStructInLocalStruct(table);
    EXPECT_EQ(table.At(1).training_seconds, 450);
    EXPECT_EQ(table.At(2).training_seconds, 7);
    EXPECT_THROW(ELoadUserProgram::ToTable({running, running}), std::exception);
}

TEST_F(Education, ABlankUidKeepsTheLoadMark) {
    PlayerPrefsSafe::SetString("PlayerUID", "  ");
    ELoadUserProgram::IsLoadingUserProgramData = true;
    ELoadUserProgram().LoadEducationsServerData();
    EXPECT_TRUE(ELoadUserProgram::IsLoadingUserProgramData);
    EXPECT_TRUE(world.http->sent.empty());
}

TEST_F(Education, APassSendsTheUnsentStartAndTheRunningSeconds) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    const auto& queues = SaveServerUserProgram::Instance();
    queues.ChangesSaveStartEProgram(5, false);
    queues.ChangesSaveStartEProgram(7, true);
    // A program of 30 minutes with 1500 s left (program 11 is made to last 30 minutes here).
    auto& catalogue = EducationDirectory::Instance().EducationData;
    catalogue.At(4).study_time = 30;
    EducationDirectory::Instance().UserEducationData->Set(4, Record(4, 1500));
    SaveServerEducationData sync;
    sync.UpdateEProgram();
    world.Frame();
    auto starts = world.http->Of("startUserTraining");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].form.Get("eprogram_id"), "5");
    auto seconds = world.http->Of("setUserTrainingSecondsPassed");
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0].form.Get("seconds_passed"), "300");
    EXPECT_TRUE(world.http->Of("completeUserTraining").empty());
    // -6 to a completion re-opens the start.
    EXPECT_TRUE(queues.IsUnsent(SaveServerUserProgram::KEY_SET_START_USER_PROGRAM, 5));
    EXPECT_FALSE(queues.IsUnsent(SaveServerUserProgram::KEY_SET_START_USER_PROGRAM, 7));
    EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
}

TEST_F(Education, StartCheck) {
    auto& assets = PlayerAssetManagement::Instance();
    assets.PlayerLevel = 20;
    assets.PlayerFreeTime = 10;
    assets.PlayerIQ(200);
    auto& mine = *EducationDirectory::Instance().UserEducationData;
    CheckStartLearnEducation check;
    EXPECT_TRUE(check.CheckStartLearn(1));
    EXPECT_FALSE(check.CheckStartLearn(2));  // stage 1 of faculty 1 not finished
    auto finished = Record(4, 0);            // stage 1 of faculty 2 finished
    finished.training_end = "2026-01-01 10:00:00";
    mine.Set(4, finished);
    EXPECT_FALSE(check.CheckStartLearn(2));  // another faculty does not count
    EXPECT_TRUE(check.CheckStartLearn(5));
    mine.Set(1, Record(1, 10));  // running
    EXPECT_FALSE(check.CheckStartLearn(5));
    EXPECT_FALSE(check.CheckStartLearn(1));
    mine.Remove(1);
    assets.PlayerFreeTime = 2;  // exactly the cost of stage 1
    EXPECT_TRUE(check.CheckStartLearn(1));
    assets.PlayerFreeTime = 1.9;
    EXPECT_FALSE(check.CheckStartLearn(1));
    assets.PlayerFreeTime = 10;
    assets.PlayerLevel = 1;
    EXPECT_FALSE(check.CheckStartLearn(5));  // opens later
}

TEST_F(Education, CountdownCompletesAndQueues) {
    PlayerPrefsSafe::SetString("PlayerUID", "");
    lp::GameObject::Create("EducationLogic")->AddComponent<EducationLogic>();
    world.Frame();
    EducationDirectory::Instance().UserEducationData->Set(1, Record(1, 3));
    EducationLogic& logic = *EducationLogic::Instance();
    logic.UpdateTimeEducation();
    logic.UpdateTimeEducation();
    EXPECT_EQ(EducationDirectory::Instance().UserEducationData->At(1).training_seconds, 1);
    logic.UpdateTimeEducation();
    const auto& done = EducationDirectory::Instance().UserEducationData->At(1);
    EXPECT_EQ(done.training_seconds, 0);
    EXPECT_TRUE(done.is_training_end());
    EXPECT_TRUE(
        SaveServerUserProgram::Instance().IsUnsent(SaveServerUserProgram::KEY_SET_END_USER_PROGRAM, 1));
    EXPECT_FALSE(PlayerPrefsSafe::GetString("player_save_education").empty());
}

// Any answer but 1 to the first start report, or none, leaves the start for the sync to resend.
TEST_F(Education, AFirstStartReportNotConfirmedIsQueued) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    const auto& queues = SaveServerUserProgram::Instance();
    struct Case {
        const char* answer;  // null: no answer
        bool queued;
    };
    for (Case c : {Case{R"({"status":1})", false}, Case{R"({"status":0})", true},
                   Case{R"({"status":-1})", true}, Case{R"({"status":-2})", true}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        queues.ClearSaveLogic();
        EducationDirectory::Instance().UserEducationData.emplace();
        if (c.answer)
            world.http->AnswerOnce("startUserTraining", c.answer);
        else
            world.http->Fail("startUserTraining");
        StartLearnEducation().SetEduction(EducationDirectory::Instance(), 1);
        world.Frame();
        world.Frame();
        EXPECT_NE(EducationDirectory::Instance().UserEducationData->Find(1), nullptr) << "the start stays";
        EXPECT_EQ(queues.IsUnsent(SaveServerUserProgram::KEY_SET_START_USER_PROGRAM, 1), c.queued);
    }
    queues.ClearSaveLogic();
}

// Seconds the countdown fell behind are caught up one per physics tick, not at once.
TEST_F(Education, ALeadOfTenSecondsIsCaughtUpOnePerTick) {
    PlayerPrefsSafe::SetString("PlayerUID", "");
    lp::GameObject::Create("EducationLogic")->AddComponent<EducationLogic>();
    world.Frame();
    EducationDirectory::Instance().UserEducationData->Set(1, Record(1, 100));
    EducationLogic& logic = *EducationLogic::Instance();
    logic._applicationAllTime = lp::Time::time() - 10.5;
    const auto left = [] { return EducationDirectory::Instance().UserEducationData->At(1).training_seconds; };
    for (int tick = 1; tick <= 10; ++tick) {
        logic.FixedUpdate();
        EXPECT_EQ(left(), 100 - tick);
    }
    logic.FixedUpdate();
    EXPECT_EQ(left(), 90) << "caught up";
}

// The server's "no running program" to a cancel clears the queued cancel as its success does.
TEST_F(Education, ACancelAnsweredMinusSixLeavesTheQueueAsOneDoes) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    struct Case {
        const char* answer;  // null: no answer
        bool stillQueued;
    };
    for (Case c : {Case{R"({"status":1})", false}, Case{R"({"status":-6})", false},
                   Case{R"({"status":0})", true}, Case{R"({"status":-1})", true}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        SaveCancelEduc::SaveEducationProgram({});
        EducationDirectory::Instance().UserEducationData->Set(1, Record(1, 100));
        if (c.answer)
            world.http->AnswerOnce("cancelUserTraining", c.answer);
        else
            world.http->Fail("cancelUserTraining");
        lp::Spawn(CancelButtonEProgram().CancelButton(1));
        world.Frame();
        world.Frame();
        EXPECT_EQ(EducationDirectory::Instance().UserEducationData->Find(1), nullptr);
        bool queued = false;
        for (const auto& entry : SaveCancelEduc::LoadData()) queued = queued || entry.IdProgram == 1;
        EXPECT_EQ(queued, c.stillQueued);
    }
    SaveCancelEduc::SaveEducationProgram({});
}

// Three advert cuts per program; a cut never ends a program, and one that ended meanwhile keeps its end.
TEST_F(Education, SpeedUpsStopAtTheLimitOfThree) {
    auto& mine = *EducationDirectory::Instance().UserEducationData;
    mine.Set(1, Record(1, 1000));
    for (int cut = 0; cut < 3; ++cut) {
        const int before = mine.At(1).training_seconds;
        ASSERT_TRUE(EAdsCallToServer::ClickToRewardedVideo(1, nullptr)) << cut;
        EAdsCallToServer::SetAccelerateUserTraining();  // the reward
        EXPECT_EQ(mine.At(1).acceleration_count, cut + 1);
        EXPECT_EQ(mine.At(1).training_seconds,
                  before - static_cast<int>(CalculateTimeToSpeedUp::Calculate(before)));
    }
    EXPECT_LT(mine.At(1).training_seconds, 870);
    EXPECT_FALSE(EAdsCallToServer::ClickToRewardedVideo(1, nullptr)) << "the limit";

    mine.Set(2, Record(2, 60));
    ASSERT_TRUE(EAdsCallToServer::ClickToRewardedVideo(2, nullptr));
    EAdsCallToServer::SetAccelerateUserTraining();
    EXPECT_EQ(mine.At(2).training_seconds, 1);

    auto ended = Record(3, 0);
    ended.training_end = "2026-01-01 10:00:00";
    mine.Set(3, ended);
    EXPECT_TRUE(EAdsCallToServer::ClickToRewardedVideo(3, nullptr));
    EAdsCallToServer::SetAccelerateUserTraining();
    EXPECT_EQ(mine.At(3).training_seconds, 0);
    EXPECT_EQ(mine.At(3).acceleration_count, 0);
}

}  // namespace
