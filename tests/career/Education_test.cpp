// Education: the speed-up cuts, the server rows' seconds left, the pending-report queues and a
// sync pass, the start check and the first start report, the countdown on the manual clock and
// its catch-up, the cancel report and the speed-up limit.
#include <gtest/gtest.h>

#include <type_traits>

#include "career/CalculateTimeToSpeedUp.h"
#include "career/CancelButtonEducation.h"
#include "career/CheckStartLearnEducation.h"
#include "career/EAdsCallToServer.h"
#include "career/EFacultyLoadEducationProgram.h"
#include "career/ELoadUserProgram.h"
#include "career/EducationCancelDataUpdate.h"
#include "career/EducationLogic.h"
#include "career/SaveCancelEduc.h"
#include "career/SaveServerEducationData.h"
#include "career/SaveServerUserProgram.h"
#include "career/StartLearnEducation.h"
#include "core/CatalogueCache.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/EducationDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "story/CheckMoveSceneGameOver.h"
#include "tests/core/KitWorld.h"

namespace {

class Education : public ::testing::Test {
 protected:
    void SetUp() override {
        EducationDirectory::Instance().UserEducationData.emplace();
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
        ASSERT_EQ(EducationDirectory::Instance().EducationData.Count(), 21u);
    }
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

// The boot preload starts the load on a loader that ends with its statement: the load holds no
// loader and still files the answer when it comes later.
TEST_F(Education, TheServerLoadOutlivesTheLoaderThatStartedIt) {
    static_assert(std::is_same_v<decltype(&ELoadUserProgram::LoadServer), lp::Task<void> (*)()>,
                  "the server load must not run on its loader");
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    world.http->Delay("getUserEPrograms", 0.5);
    world.http->Answer("getUserEPrograms",
                       R"({"status":1,"data":[{"eprogram_id":4,"study_time":10,"seconds_passed":60}]})");
    { ELoadUserProgram().LoadEducationsServerData(); }
    EXPECT_FALSE(ELoadUserProgram::IsLoadingUserProgramData);
    world.Run(1);
    EXPECT_TRUE(ELoadUserProgram::IsLoadingUserProgramData);
    ASSERT_TRUE(EducationDirectory::Instance().UserEducationData->Contains(4));
    EXPECT_EQ(EducationDirectory::Instance().UserEducationData->At(4).training_seconds, 540);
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

// The server may run two programs at once: the seconds report is for the one added last.
TEST_F(Education, TheSecondsReportTakesTheLastRunningProgram) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    auto& mine = *EducationDirectory::Instance().UserEducationData;
    mine.Set(4, Record(4, 1500));
    mine.Set(6, Record(6, 100));
    mine.Set(2, Record(2, 0));
    SaveServerEducationData sync;
    sync.UpdateEProgram();
    world.Frame();
    auto seconds = world.http->Of("setUserTrainingSecondsPassed");
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0].form.Get("eprogram_id"), "6");
    const int studyTime = EducationDirectory::Instance().EducationData.At(6).study_time;
    EXPECT_EQ(seconds[0].form.Get("seconds_passed"), std::to_string(studyTime * 60 - 100));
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

    // The start without a card: checked, then started.
    EXPECT_TRUE(StartLearnBtnEvent().StartBtn(1));
    ASSERT_NE(mine.Find(1), nullptr);
    EXPECT_EQ(mine.At(1).training_seconds,
              EducationDirectory::Instance().EducationData.At(1).study_time * 60);
    EXPECT_FALSE(StartLearnBtnEvent().StartBtn(1));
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

// The confirmation cancels only a program still running: an ended program or one the player
// lacks is neither removed, queued nor reported.
TEST_F(Education, TheConfirmedCancelTakesOnlyARunningProgram) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    auto* cancel = lp::GameObject::Create("CancelLearn")->AddComponent<CancelButtonEducation>();
    struct Case {
        const char* name;
        bool hasRecord;
        bool ended;
        bool cancelled;
    };
    for (Case c : {Case{"ended", true, true, false}, Case{"missing", false, false, false},
                   Case{"running", true, false, true}}) {
        SCOPED_TRACE(c.name);
        SaveCancelEduc::SaveEducationProgram({});
        world.http->sent.clear();
        auto& mine = *EducationDirectory::Instance().UserEducationData;
        mine.Remove(3);
        if (c.hasRecord) {
            auto record = Record(3, c.ended ? 0 : 400);
            if (c.ended) record.training_end = "2026-01-01 10:00:00";
            mine.Set(3, record);
        }
        world.http->AnswerOnce("cancelUserTraining", R"({"status":0})");
        cancel->OpenConfirmCancelLearn(3, nullptr);
        lp::Spawn(cancel->ClickCancelButtonEducation());
        world.Frame();
        world.Frame();
        EXPECT_EQ(mine.Find(3) != nullptr, c.hasRecord && !c.cancelled);
        EXPECT_EQ(world.http->Of("cancelUserTraining").size(), c.cancelled ? 1u : 0u);
        EXPECT_EQ(SaveCancelEduc::LoadData().size(), c.cancelled ? 1u : 0u);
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

// The catalogue's sources: a good answer replaces it and the cache file; an empty, refused,
// missing or duplicated answer leaves both to the cache file, whose rows are kept.
TEST_F(Education, CatalogueSources) {
    const std::string cachePath = lp::Services::Files().DataPath() + CacheFiles::Education.path;
    const auto cacheText = [&] { return lp::Services::Files().Read(cachePath).value_or("<none>"); };
    const std::string row1 = R"({"eprogram_id":101,"efaculty_id":1,"etype_id":1,"study_time":5})";
    const std::string row2 = R"({"eprogram_id":102,"efaculty_id":1,"etype_id":2,"study_time":9})";
    struct Case {
        const char* what;
        std::string answer;  // "": no answer
        size_t rows;         // the catalogue's rows afterwards
        bool cacheRewritten;
    };
    const Case cases[] = {
        {"a good answer", R"({"status":1,"data":[)" + row1 + "," + row2 + "]}", 2, true},
        {"no rows", R"({"status":1,"data":[]})", 21, false},
        {"refused", R"({"status":0,"data":[)" + row1 + "]}", 21, false},
        {"no answer", "", 21, false},
        {"an id twice", R"({"status":1,"data":[)" + row1 + "," + row1 + "]}", 21, false},
        {"garbage", "<html>busy</html>", 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();  // the built-in copy
        const std::string before = cacheText();
        ASSERT_NE(before, "<none>");
        if (c.answer.empty())
            world.http->Fail("getEPrograms");
        else
            world.http->AnswerOnce("getEPrograms", c.answer);
        EFacultyLoadEducationProgram::isLoadFacultyEProgram = false;
        lp::Spawn(EFacultyLoadEducationProgram::Load());
        world.Frame();
        world.Frame();
        EXPECT_TRUE(EFacultyLoadEducationProgram::isLoadFacultyEProgram);
        const auto& catalogue = EducationDirectory::Instance().EducationData;
        EXPECT_EQ(catalogue.Count(), c.rows);
        EXPECT_EQ(cacheText() != before, c.cacheRewritten);
        if (c.cacheRewritten) {
            EXPECT_EQ(catalogue.At(102).study_time, 9);
            EXPECT_NE(cacheText().find("\"eprogram_id\":102"), std::string::npos);
        }
        // The cache file holding the server's rows is what the next failure falls back to.
        if (c.cacheRewritten) {
            world.http->Fail("getEPrograms");
            lp::Spawn(EFacultyLoadEducationProgram::Load());
            world.Frame();
            world.Frame();
            EXPECT_EQ(catalogue.Count(), 2u);
            lp::Services::Files().Delete(cachePath);
        }
    }
    EFacultyLoadEducationProgram::LoadMockFactoryQualificationsData();
}

// The sync's passes: 20 s after it starts, then every 30 s; a completion starts it again, so
// the completion is reported 20 s after it and the passes go on 30 s apart from there.
TEST_F(Education, SyncPassesComeAt20sThenEvery30sAndACompletionRestartsThem) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    SaveServerUserProgram::Instance().ChangesSaveStartEProgram(5, false);
    lp::GameObject::Create("EducationLogic")->AddComponent<EducationLogic>();
    world.Frame();
    const double started = lp::Time::time();
    const auto passTimes = [&](const std::string& method) {
        std::vector<double> times;
        for (const auto& sent : world.http->Of(method)) times.push_back(sent.time - started);
        return times;
    };
    world.Run(55);
    auto passes = passTimes("startUserTraining");
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_NEAR(passes[0], 20, 0.5);
    EXPECT_NEAR(passes[1], 50, 0.5);

    // A program with its last second left completes at the next second of play.
    EducationDirectory::Instance().UserEducationData->Set(1, Record(1, 1));
    const auto& record = EducationDirectory::Instance().UserEducationData->At(1);
    for (int frame = 0; frame < 120 && !record.is_training_end(); ++frame) world.Frame();
    ASSERT_TRUE(record.is_training_end());
    const double completed = lp::Time::time() - started;
    world.Run(60);
    passes = passTimes("startUserTraining");
    ASSERT_EQ(passes.size(), 4u) << "no pass at 80 s";
    EXPECT_NEAR(passes[2], completed + 20, 0.5);
    EXPECT_NEAR(passes[3], completed + 50, 0.5);
    const auto completions = passTimes("completeUserTraining");
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_NEAR(completions[0], passes[2], 0.1);

    // Without a uid the passes send nothing.
    PlayerPrefsSafe::SetString("PlayerUID", " ");
    world.Run(31);
    EXPECT_EQ(passTimes("startUserTraining").size(), 4u);
    SaveServerUserProgram::Instance().ClearSaveLogic();
}

// How the answers to the resent reports settle the queues' marks.
TEST_F(Education, ResentReportAnswersSettleTheMarks) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    const auto& queues = SaveServerUserProgram::Instance();
    const std::string start = SaveServerUserProgram::KEY_SET_START_USER_PROGRAM;
    const std::string end = SaveServerUserProgram::KEY_SET_END_USER_PROGRAM;
    struct Case {
        const char* method;
        const char* answer;  // null: no answer
        bool startQueued;    // the start mark before the pass (none when false)
        bool startUnsent, endUnsent;
    };
    const Case cases[] = {
        {"startUserTraining", R"({"status":1})", true, false, false},
        {"startUserTraining", R"({"status":-2})", true, false, false},
        {"startUserTraining", R"({"status":0})", true, true, false},
        {"startUserTraining", R"({"status":-1})", true, true, false},
        {"startUserTraining", nullptr, true, true, false},
        {"completeUserTraining", R"({"status":1})", false, false, false},
        {"completeUserTraining", R"({"status":-6})", false, true, true},
        {"completeUserTraining", R"({"status":0})", false, false, true},
        {"completeUserTraining", nullptr, false, false, true},
    };
    SaveServerEducationData sync;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + (c.answer ? c.answer : "no answer"));
        queues.ClearSaveLogic();
        if (c.startQueued)
            queues.ChangesSaveStartEProgram(9, false);
        else
            queues.ChangesSaveEndEProgram(9, false);
        if (c.answer)
            world.http->AnswerOnce(c.method, c.answer);
        else
            world.http->Fail(c.method);
        sync.UpdateEProgram();
        world.Frame();
        world.Frame();
        EXPECT_EQ(queues.IsUnsent(start, 9), c.startUnsent);
        EXPECT_EQ(queues.IsUnsent(end, 9), c.endUnsent);
    }
    // A mark of another program is left alone, and the -6 re-opens a start confirmed before.
    queues.ClearSaveLogic();
    queues.ChangesSaveStartEProgram(9, true);
    queues.ChangesSaveStartEProgram(3, true);
    queues.ChangesSaveEndEProgram(9, false);
    world.http->AnswerOnce("completeUserTraining", R"({"status":-6})");
    sync.UpdateEProgram();
    world.Frame();
    world.Frame();
    EXPECT_TRUE(queues.IsUnsent(start, 9));
    EXPECT_FALSE(queues.IsUnsent(start, 3));
    queues.ClearSaveLogic();
}

// The countdown stands still while the hero is dead, and a second home scene's copy neither
// restarts nor doubles it.
TEST_F(Education, CountdownHoldsForTheDeadAndSurvivesAHomeReload) {
    PlayerPrefsSafe::SetString("PlayerUID", "");
    lp::GameObject::Create("EducationLogic")->AddComponent<EducationLogic>();
    world.Frame();
    EducationDirectory::Instance().UserEducationData->Set(1, Record(1, 100));
    const auto left = [] { return EducationDirectory::Instance().UserEducationData->At(1).training_seconds; };
    world.Run(5);
    const int running = left();
    EXPECT_NEAR(running, 95, 1);

    CheckMoveSceneGameOver::IsDead = true;
    world.Run(5);
    EXPECT_EQ(left(), running);
    CheckMoveSceneGameOver::IsDead = false;

    EducationLogic* live = EducationLogic::Instance();
    lp::GameObject::Create("EducationLogic")->AddComponent<EducationLogic>();
    world.Frame();
    EXPECT_EQ(EducationLogic::Instance(), live);
    // The seconds of the dead hero are not made up afterwards.
    world.Run(5);
    EXPECT_NEAR(left(), running - 5, 1);
}

// The queued cancels are resent every 20 s, one answer awaited before the next request; a
// failure ends the pass and leaves the rest for the next one.
TEST_F(Education, QueuedCancelsAreResentOneAfterAnother) {
    PlayerPrefsSafe::SetString("PlayerUID", "u1");
    SaveCancelEduc::SaveEducationProgram({{1}, {2}, {3}});
    world.http->AnswerOnce("cancelUserTraining", R"({"status":1})");
    world.http->FailOnce("cancelUserTraining", lp::HttpResult::ConnectionError);
    world.http->Answer("cancelUserTraining", R"({"status":-6})");
    lp::GameObject::Create("EducationCancelDataUpdate")->AddComponent<EducationCancelDataUpdate>();
    const auto queued = [] {
        std::vector<int> ids;
        for (const auto& entry : SaveCancelEduc::LoadData()) ids.push_back(entry.IdProgram);
        return ids;
    };
    world.Run(19.5);
    EXPECT_TRUE(world.http->Of("cancelUserTraining").empty());
    world.Run(1);
    auto sent = world.http->Of("cancelUserTraining");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].form.Get("eprogram_id"), "1");
    EXPECT_EQ(sent[1].form.Get("eprogram_id"), "2");
    EXPECT_EQ(queued(), (std::vector<int>{2, 3}));
    world.Run(20);
    EXPECT_EQ(world.http->Of("cancelUserTraining").size(), 4u);
    EXPECT_TRUE(queued().empty());
    world.Run(20);
    EXPECT_EQ(world.http->Of("cancelUserTraining").size(), 4u) << "nothing left to send";
}

}  // namespace
