// The player's master-class trainings: the pending-report queues, the server and local loads,
// the resend pass and the account exit.
#include <gtest/gtest.h>

#include "core/GetPlayerDataFromServer.h"
#include "core/JsonHelper.h"
#include "development/ControllerToRegServerMasterClass.h"
#include "development/MasterClassSaveServerUser.h"
#include "development/MasterClassSaveSystemLocal.h"
#include "platform/time/Spawn.h"
#include "player/PlayerLinks.h"
#include "tests/development/MasterClassWorld.h"

namespace {

// Exercises trainings end to end through singletons and static calls: a test puts records in the
// table, marks reports as accepted or not, runs a load or a resend pass as a task, and then reads
// the queues, the table and the recorded requests. A report marked false is unsent, and the pass
// sends it until an answer marks it true. Answers must be scripted before the task runs, because
// the transport replies while the clock advances. The table-driven load builds one world per case;
// the other world-based tests share this fixture.
class MasterClassTrainings : public ::testing::Test {
 protected:
    void SetUp() override {
        // Begun and Ended look levels up in character 2's catalogue, so it has to be filled before
        // a test builds a record.
        world.LoadCatalogues();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "u1");
    }
    const MasterClassSaveServerUser& Queues() { return MasterClassSaveServerUser::Instance(); }
    // Runs a task to its end on the world's clock.
    template <class T>
    void Await(lp::Task<T> task) {
        // The task is passed as a parameter, which moves it into the coroutine's frame. A capture
        // would live in the temporary closure, which is gone after this statement while the
        // coroutine may still be suspended.
        lp::Spawn([](lp::Task<T> inner) -> lp::Task<void> { co_await std::move(inner); }(std::move(task)));
        world.kit.Run(0.5);
    }
    // Every id is followed by a space, so one request for 201 gives "201 " and no request gives an
    // empty text.
    std::string Ids(const std::string& method) {
        std::string out;
        for (const auto& sent : world.kit.http->Of(method)) out += sent.form.Get("mclass_level_id") + " ";
        return out;
    }
    mctest::MasterClassWorld world;
};

TEST_F(MasterClassTrainings, AQueueKeepsOneEntryPerLevelThatReportsCanReopen) {
    const auto& starts = Queues().Starts();
    // None of these stored texts yields an entry, and the marks below must still work on top of
    // each.
    for (const char* stored : {"", "{}", "not json", R"({"Items":"x"})"}) {
        SCOPED_TRACE(stored);
        PlayerPrefsSafe::SetString(starts.Key(), stored);
        EXPECT_TRUE(starts.Unsent().empty());
        starts.Mark(201, false);
        starts.Mark(201, true);
        starts.Mark(202, false);
        // Three marks leave two entries: the second mark of 201 changes its flag. An accepted
        // entry stays in Entries and only drops out of Unsent.
        ASSERT_EQ(starts.Entries()->size(), 2u);
        EXPECT_EQ(starts.Unsent(), std::vector<int>{202});
        starts.Mark(201, false);  // a refused resend re-opens it
        EXPECT_EQ(starts.Unsent(), (std::vector<int>{201, 202}));
    }
}

TEST_F(MasterClassTrainings, AnAcceptedEndRunsTheQuestCheckOnce) {
    std::vector<int> checked;
    // The links object outlives the test and the hook below captures a local by reference, so the
    // old hook has to be put back before the test returns.
    auto saved = PlayerLinks::Get().CheckTakeMasterClass;
    PlayerLinks::Get().CheckTakeMasterClass = [&](int id) { checked.push_back(id); };
    // A mark of false must not reach the hook; only the accepted one does, hence a single 201.
    Queues().ChangesSaveEndMClass(201, false);
    Queues().ChangesSaveEndMClass(201, true);
    PlayerLinks::Get().CheckTakeMasterClass = saved;
    EXPECT_EQ(checked, std::vector<int>{201});
}

TEST(MasterClassServerLoad, WhatTheAnswerLeavesInTheTable) {
    struct Case {
        const char* name;
        std::string answer;  // "" = no answer
        std::vector<int> table;
        bool fromServer;  // "Get_User_Master_Class_Form_Server"
    };
    // The row has no training_end, so it is a running training, and 204 is not stored locally, so
    // its presence proves that the server's rows were used.
    const std::string row = R"({"mclass_level_id":204,"level":1,"training_begin":"2024-01-15 11:00:00"})";
    // In the first case 202 goes because its start was confirmed and the answer omits it, while
    // 201 stays because its start is still unsent. An accepted empty list sets the from-server
    // mark although the table is the local copy.
    const Case cases[] = {
        {"rows replace the local table, keeping an unsent local start",
         R"({"status":1,"data":[)" + row + "]}",
         {204, 201},
         true},
        {"accepted without rows: the local copy", R"({"status":1,"data":[]})", {202, 201}, true},
        {"refused: the local copy", R"({"status":-1})", {202, 201}, false},
        {"a repeated id: the local copy",
         R"({"status":1,"data":[)" + row + "," + row + "]}",
         {202, 201},
         false},
        {"no answer: the local copy", "", {202, 201}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mctest::MasterClassWorld fresh;
        fresh.LoadCatalogues();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "u1");
        // Stored: 202 (confirmed start) and 201 (a start the server has not accepted yet).
        fresh.Put(fresh.Ended(202));
        fresh.Put(fresh.Begun(201, 10));
        MasterClassSaveSystemLocal::SaveData();
        MasterClassSaveServerUser::Instance().ChangesSaveMClas(202, true);
        MasterClassSaveServerUser::Instance().ChangesSaveMClas(201, false);
        if (c.answer.empty())
            fresh.kit.http->Fail("getUserMasterClasses");
        else
            fresh.kit.http->Answer("getUserMasterClasses", c.answer);
        // The temporary loader belongs to the co_await expression, so it lives in the wrapper's
        // frame until the load is finished.
        lp::Spawn([]() -> lp::Task<void> { co_await MCLoadUserData().LoadMClassServerData(); }());
        fresh.kit.Run(0.5);
        std::vector<int> ids;
        for (const auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass)
            ids.push_back(id);
        EXPECT_EQ(ids, c.table);
        // The load mark goes up in every case, even without an answer; only the stored mark below
        // tells where the data came from.
        EXPECT_TRUE(MCLoadUserData::IsLoadingData);
        EXPECT_EQ(GetPlayerDataFromServer().MasterClassData(), c.fromServer);
        PlayerPrefsSafe::DeleteKey("Get_User_Master_Class_Form_Server");
    }
}

TEST_F(MasterClassTrainings, ALocalEndNotYetSentOutlivesTheServersRunningRow) {
    world.Put(world.Ended(201));
    // The start is confirmed, so only the unsent end can protect the local record from the
    // server's row.
    Queues().ChangesSaveMClas(201, true);
    Queues().ChangesSaveEndMClass(201, false);
    world.kit.http->Answer(
        "getUserMasterClasses",
        R"({"status":1,"data":[{"mclass_level_id":201,"training_begin":"2024-01-15 11:00:00"}]})");
    Await(MCLoadUserData().LoadMClassServerData());
    ASSERT_NE(MClassCharacterIdDirectory::Instance().UserMasterClass.Find(201), nullptr);
    EXPECT_TRUE(MClassCharacterIdDirectory::Instance().UserMasterClass.Find(201)->is_training_end());
    // Once the end is accepted, the server's row stands.
    Queues().ChangesSaveEndMClass(201, true);
    Await(MCLoadUserData().LoadMClassServerData());
    EXPECT_FALSE(MClassCharacterIdDirectory::Instance().UserMasterClass.Find(201)->is_training_end());
}

TEST_F(MasterClassTrainings, WithoutAUidNothingIsAskedAndTheLoadMarkStaysDown) {
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, " ");
    // Raised beforehand so that the false below is the load's doing and not the initial value.
    MCLoadUserData::IsLoadingData = true;
    MCLoadUserData().StartServerLoad();
    world.kit.Run(0.2);
    EXPECT_TRUE(world.kit.http->sent.empty());
    EXPECT_FALSE(MCLoadUserData::IsLoadingData);
    // The local load raises it whatever it finds.
    PlayerPrefsSafe::SetString(MasterClassSaveSystemLocal::ACRONYM_SAVE_MASTER_CLASS, "{broken");
    MCLoadUserData().LoadLocalUserData();
    EXPECT_TRUE(MCLoadUserData::IsLoadingData);
}

TEST_F(MasterClassTrainings, ARefusedEndReopensTheStartAndTheNextPassSendsBothInOrder) {
    world.Put(world.Ended(201));
    Queues().ChangesSaveMClas(201, true);
    Queues().ChangesSaveEndMClass(201, false);
    world.kit.http->AnswerOnce("completeUserMasterClass", R"({"status":-33})");
    Await(ControllerToRegServerMasterClass::RunPass());
    // The start was still confirmed when this pass handled starts; the refusal of the end reopened
    // it afterwards, so it waits for the next pass.
    EXPECT_EQ(Ids("startUserMasterClass"), "");
    EXPECT_TRUE(Queues().Starts().IsUnsent(201));
    EXPECT_TRUE(Queues().Ends().IsUnsent(201));

    world.kit.http->sent.clear();
    world.kit.http->Answer("startUserMasterClass", R"({"status":1})");
    world.kit.http->Answer("completeUserMasterClass", R"({"status":1})");
    Await(ControllerToRegServerMasterClass::RunPass());
    const auto methods = world.kit.http->Methods();
    // Exactly two requests also means no seconds report, since 201 has ended and no level is
    // running.
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0], "startUserMasterClass");
    EXPECT_EQ(methods[1], "completeUserMasterClass");
    EXPECT_FALSE(Queues().Starts().IsUnsent(201));
    EXPECT_FALSE(Queues().Ends().IsUnsent(201));
}

TEST_F(MasterClassTrainings, TheSecondsReportCarriesTheTimeToGoOfTheFirstRunningLevel) {
    world.Put(world.Ended(202));
    world.Put(world.Begun(201, 10 * 60 + 30));  // 10 minutes, over by 30 s
    world.Put(world.Begun(204, 60));
    Await(ControllerToRegServerMasterClass::RunPass());
    const auto sent = world.kit.http->Of("setUserMasterClassSecondsPassed");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.Get("mclass_level_id"), "201");
    // Ten minutes of study are 600 s and 630 s have passed, so 600 - 630 = -30: overdue time goes
    // out negative, not cut to zero.
    EXPECT_EQ(sent[0].form.Get("seconds_passed"), "-30");
}

TEST_F(MasterClassTrainings, ATransportFailureStopsTheStepAndLeavesTheRestQueued) {
    Queues().ChangesSaveMClas(201, false);
    Queues().ChangesSaveMClas(204, false);
    world.kit.http->Fail("startUserMasterClass");
    Await(ControllerToRegServerMasterClass::RunPass());
    // 204 is not tried after the failure, and 201 itself stays queued.
    EXPECT_EQ(Ids("startUserMasterClass"), "201 ");
    EXPECT_EQ(Queues().Starts().Unsent(), (std::vector<int>{201, 204}));
}

TEST_F(MasterClassTrainings, TheAccountExitEmptiesBothQueuesAndTheStoredTrainings) {
    world.Put(world.Begun(201, 10));
    MasterClassSaveSystemLocal::SaveData();
    Queues().ChangesSaveMClas(201, false);
    Queues().ChangesSaveEndMClass(201, false);
    MClassCharacterIdDirectory::Instance().ClearSaveMCData();
    EXPECT_EQ(PlayerPrefsSafe::GetString("MASTER_C_KEY_SET_START_USER"), "");
    EXPECT_EQ(PlayerPrefsSafe::GetString("MASTER_C_KEY_SET_END_USER"), "");
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("mc_player_save"));
    EXPECT_TRUE(MClassCharacterIdDirectory::Instance().UserMasterClass.Empty());
    // The exit clears the player's records but must keep the catalogue.
    EXPECT_FALSE(MClassCharacterIdDirectory::Instance().MClassCharacterId.empty());
}

}  // namespace
