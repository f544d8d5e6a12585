// Poll passes of the server-side operations on the recording transport: what a pass applies, stores
// and acknowledges, and how passes follow one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SoundConst.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "player/PlayerConst.h"
#include "player/UserSideOperationController.h"
#include "tests/core/KitWorld.h"
#include "tests/player/EconomyTestData.h"

namespace {

constexpr const char* kFetch = "getUserServerSideOperations";
constexpr const char* kAcknowledge = "setUserServerSideOperationsReceived";

class ServerSideOperations : public ::testing::Test {
 protected:
    // The stored uid lets a poll send its requests, and the effects list gives the audio manager
    // the clips that CoinSounds counts. One frame passes after the components are created and
    // before a test body begins.
    void SetUp() override {
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "u-1");
        lp::GameObject::Create("StartCoroutinesConst")->AddComponent<StartCoroutinesConst>();
        auto* audio = lp::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        audio->_sfxSounds = AudioManager::DefaultEffects();
        world.Frame();
    }

    std::vector<int> Ledger() const {
        return UserServerSideOperations::GetSaveLocalServerOperation().EndServerOperation;
    }
    void StoreLedger(std::vector<int> ids) {
        UserServerSideOperations::SetSaveOperation(SaveOperationServer{std::move(ids)});
    }
    // Counts plays of the coin clip since the last ClearPlayed, so a test that compares the number
    // has to clear the record first.
    int CoinSounds() const {
        const auto& played = world.audio->played();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const auto& p) {
            return p.clip == SoundConst::SX_COLLECT_MONEY;
        }));
    }
    // Gives one string per acknowledgement, in sending order. A single request for operations 5
    // and 6 yields the one entry "5,6", not two.
    std::vector<std::string> AcknowledgedIds() const {
        std::vector<std::string> out;
        for (const auto& sent : world.http->Of(kAcknowledge)) out.push_back(sent.form.Get("records_ids"));
        return out;
    }
    // Starts an immediate poll; the flag says when its task completed.
    std::shared_ptr<bool> Poll() {
        // The flag is shared because the coroutine may finish after the caller has dropped its
        // copy, as happens when a test ignores Poll's result.
        auto done = std::make_shared<bool>(false);
        // The flag is passed as a parameter, not captured: a coroutine keeps its parameters in its
        // own frame, while the lambda object is gone once this statement ends. Exceptions are
        // swallowed so that the flag reports completion for a failed fetch too.
        lp::Spawn([](std::shared_ptr<bool> flag) -> lp::Task<void> {
            try {
                co_await UserSideOperationController::Instance().GetUserOperationInServer();
            } catch (...) {
            }
            *flag = true;
        }(done));
        return done;
    }

    kit::KitWorld world;
    // Declared after world, since members are initialised in order and the world has to stand
    // before the fixture asks for this singleton.
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
};

// Operation 5 adds 100 money and operation 6 takes 3 diamonds, so a player with 200 and 10 ends
// with 300 and 7.
constexpr const char* kFiveAndSix =
    R"({"status":1,"data":[{"operation_record_id":5,"money":100,"diamonds":0,"balance_increasing":1},)"
    R"({"operation_record_id":6,"money":0,"diamonds":-3,"balance_increasing":0}]})";

// Each row is one poll from a given ledger and balance. Ids already in the ledger are acknowledged
// again but not applied again: with 5 stored and 5 and 6 fetched, only the 3 diamonds of operation
// 6 are taken, yet "5,6" is sent.
TEST_F(ServerSideOperations, APassAppliesWhatTheLedgerLacksAndAcknowledgesTheLedger) {
    struct Row {
        const char* name;
        bool uid;
        std::vector<int> ledgerBefore;
        std::optional<std::string> fetch;  // none: the transport fails
        const char* acknowledgement;       // the answer to the acknowledgement
        // Balance before the poll. In the last row a charge of 500 against 200 money leaves 0, not
        // -300.
        int money, diamonds;
        int moneyAfter, diamondsAfter;
        // One sound is expected per applied operation, whichever currency it moves: the first row
        // expects two, although operation 6 touches only diamonds.
        int coinSounds;
        int fetches;
        // An empty list means no acknowledgement was sent at all, which is expected for an empty
        // ledger, a failed fetch and a missing uid.
        std::vector<std::string> acknowledged;
        // Only the answer status 1 empties the ledger. With 0, -1 or 5 the ids stay, so a later
        // pass can acknowledge them again without paying twice.
        std::vector<int> ledgerAfter;
    };
    const Row rows[] = {
        {"two new operations, confirmed",
         true,
         {},
         kFiveAndSix,
         R"({"status":1})",
         200,
         10,
         300,
         7,
         2,
         1,
         {"5,6"},
         {}},
        {"the same again while refused",
         true,
         {5, 6},
         kFiveAndSix,
         R"({"status":0})",
         200,
         10,
         200,
         10,
         0,
         1,
         {"5,6"},
         {5, 6}},
        {"only the new one of two",
         true,
         {5},
         kFiveAndSix,
         R"({"status":-1})",
         200,
         10,
         200,
         7,
         1,
         1,
         {"5,6"},
         {5, 6}},
        {"no operations: the ledger is acknowledged",
         true,
         {7},
         R"({"status":1,"data":[]})",
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         1,
         {"7"},
         {}},
        {"a refusal: the ledger is acknowledged",
         true,
         {7},
         R"({"status":-1})",
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         1,
         {"7"},
         {}},
        {"an answer without data",
         true,
         {7, 9},
         R"({"status":1})",
         R"({"status":5})",
         50,
         0,
         50,
         0,
         0,
         1,
         {"7,9"},
         {7, 9}},
        {"nothing to apply and an empty ledger",
         true,
         {},
         R"({"status":1,"data":[]})",
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         1,
         {},
         {}},
        {"a failed fetch acknowledges nothing",
         true,
         {7},
         std::nullopt,
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         1,
         {},
         {7}},
        {"an unreadable answer is a failed fetch",
         true,
         {7},
         "<html>",
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         1,
         {},
         {7}},
        {"without a uid nothing is sent",
         false,
         {7},
         kFiveAndSix,
         R"({"status":1})",
         50,
         0,
         50,
         0,
         0,
         0,
         {},
         {7}},
        {"a charge takes money down to 0 at most",
         true,
         {},
         R"({"status":1,"data":[{"operation_record_id":11,"money":-500,"diamonds":0}]})",
         R"({"status":1})",
         200,
         0,
         0,
         0,
         1,
         1,
         {"11"},
         {}},
    };
    // All rows share one world, so whatever a row reads is set anew here: requests, sounds, uid,
    // ledger, balances and both answers.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.http->sent.clear();
        world.audio->ClearPlayed();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, row.uid ? "u-1" : "");
        StoreLedger(row.ledgerBefore);
        assets.PlayerMoney = row.money;
        assets.PlayerDiamonds = row.diamonds;
        if (row.fetch)
            world.http->Answer(kFetch, *row.fetch);
        else
            world.http->Fail(kFetch);
        // Answer sets a standing reply that holds until it is replaced, unlike AnswerOnce, so each
        // row overwrites the one before.
        world.http->Answer(kAcknowledge, row.acknowledgement);

        auto done = Poll();
        world.Run(1);
        EXPECT_TRUE(*done);
        // This matters for the next row too: a pass left running would make its poll wait instead
        // of fetching.
        EXPECT_FALSE(UserSideOperationController::Instance().IsPassRunning());
        EXPECT_EQ(assets.PlayerMoney, row.moneyAfter);
        EXPECT_EQ(assets.PlayerDiamonds, row.diamondsAfter);
        EXPECT_EQ(CoinSounds(), row.coinSounds);
        EXPECT_EQ(static_cast<int>(world.http->Of(kFetch).size()), row.fetches);
        EXPECT_EQ(AcknowledgedIds(), row.acknowledged);
        EXPECT_EQ(Ledger(), row.ledgerAfter);
        // Covers fetches and acknowledgements alike. In the row without a uid the list is empty
        // and the loop has nothing to compare; the fetch count of 0 checks that case.
        for (const auto& sent : world.http->sent) EXPECT_EQ(sent.form.Get("uid"), "u-1");
    }
}

TEST_F(ServerSideOperations, TheLedgerIsStoredBeforeTheAcknowledgementIsAnswered) {
    world.http->AnswerOnce(kFetch, kFiveAndSix);
    // Hold keeps the answer back while the request still counts as sent, which freezes the pass
    // between storing the ledger and hearing the confirmation.
    world.http->Hold(kAcknowledge);
    world.http->Answer(kAcknowledge, R"({"status":1})");
    auto done = Poll();
    world.Run(0.5);
    // The poll's task is done once applied; the pass still waits for its acknowledgement.
    EXPECT_TRUE(*done);
    EXPECT_TRUE(UserSideOperationController::Instance().IsPassRunning());
    // The ids must already be stored here. If the game ended now, the next pass would find 5 and 6
    // in the ledger and not apply them a second time.
    EXPECT_EQ(Ledger(), (std::vector<int>{5, 6}));
    // Compares the raw stored text as well, so a change to the key or the JSON layout shows up
    // here: ledgers saved in the present form would no longer be read.
    EXPECT_EQ(PlayerPrefsSafe::GetString("SaveRewardServerOperation"), R"({"EndServerOperation":[5,6]})");
    world.http->ReleaseHeld();
    world.Run(0.5);
    EXPECT_FALSE(UserSideOperationController::Instance().IsPassRunning());
    EXPECT_TRUE(Ledger().empty());
}

// A quest reward polls while the periodic pass waits for its acknowledgement: it fetches only
// after that acknowledgement, so it sees its own booking and never a stale copy of the first.
TEST_F(ServerSideOperations, AnImmediatePollDuringAPassWaitsThenRunsItsOwn) {
    // The two single answers are used up in order: the first pass gets operations 5 and 6, the
    // second gets operation 8.
    world.http->AnswerOnce(kFetch, kFiveAndSix);
    world.http->AnswerOnce(kFetch,
                           R"({"status":1,"data":[{"operation_record_id":8,"money":40,"diamonds":2}]})");
    world.http->Answer(kAcknowledge, R"({"status":1})");
    world.http->Hold(kAcknowledge);
    assets.PlayerMoney = 1000;
    assets.PlayerDiamonds = 10;

    auto first = Poll();
    world.Run(0.5);
    // The first task has ended although its pass is still open, so the second poll has to wait for
    // the pass, not for the task.
    ASSERT_TRUE(*first);
    auto second = Poll();
    world.Run(2);
    // Two seconds of waiting bring neither completion nor a second fetch; the poll is queued, not
    // dropped.
    EXPECT_FALSE(*second);
    EXPECT_EQ(world.http->Of(kFetch).size(), 1u);

    // Unhold comes before the release so that the second pass's own acknowledgement is answered
    // directly and not held as well.
    world.http->Unhold(kAcknowledge);
    world.http->ReleaseHeld();
    world.Run(1);
    EXPECT_TRUE(*second);
    EXPECT_EQ(world.http->Methods(), (std::vector<std::string>{kFetch, kAcknowledge, kFetch, kAcknowledge}));
    // The second request names only 8, because the confirmation of "5,6" had emptied the ledger
    // before the second fetch.
    EXPECT_EQ(AcknowledgedIds(), (std::vector<std::string>{"5,6", "8"}));
    // Both passes count once: 1000 + 100 + 40 = 1140 money, and 10 - 3 + 2 = 9 diamonds.
    EXPECT_EQ(assets.PlayerMoney, 1140);
    EXPECT_EQ(assets.PlayerDiamonds, 9);
    EXPECT_TRUE(Ledger().empty());
}

TEST_F(ServerSideOperations, ThePeriodicPollComesEvery70SecondsAndSkipsWhileAPassRuns) {
    world.http->Answer(kFetch, R"({"status":1,"data":[]})");
    // Asking for the instance is all the test does to get the periodic poll. Nothing is sent by
    // 69.5 s, and one fetch is out by 70.5 s.
    UserSideOperationController::Instance();
    world.Run(69.5);
    EXPECT_TRUE(world.http->Of(kFetch).empty());
    world.Run(1);
    ASSERT_EQ(world.http->Of(kFetch).size(), 1u);

    world.http->Hold(kFetch);
    // This immediate poll starts at about 70.5 s and is held, so the next 70 seconds take the
    // clock past the turn at 140 s with a pass open. The count of 2 below is the first periodic
    // fetch plus this one.
    auto held = Poll();
    world.Run(70);
    // The turn at 140 s found the held pass running and skipped.
    EXPECT_EQ(world.http->Of(kFetch).size(), 2u);
    world.http->Unhold(kFetch);
    world.http->ReleaseHeld();
    world.Run(1);
    EXPECT_TRUE(*held);
    // The clock goes from about 141.5 s to 211.5 s and passes the turn at 210 s. The skipped turn
    // therefore did not stop the timer, and it was not made up for in between.
    world.Run(70);
    EXPECT_EQ(world.http->Of(kFetch).size(), 3u);
}

// Poll catches exceptions itself and would hide the case tested here, so the pass is spawned
// directly and the log is watched for exceptions that escape it.
TEST_F(ServerSideOperations, AFailedFetchThatNobodyAwaitsEndsAsNoAnswer) {
    std::vector<std::string> escaped;
    const int listener = lp::Log::AddListener([&escaped](lp::LogType type, const std::string& line) {
        if (type == lp::LogType::Exception) escaped.push_back(line);
    });
    for (const char* failure : {"transport", "not JSON"}) {
        SCOPED_TRACE(failure);
        world.http->sent.clear();
        StoreLedger({7});
        assets.PlayerMoney = 50;
        if (std::string(failure) == "transport")
            world.http->Fail(kFetch);
        else
            world.http->Answer(kFetch, "<html>");
        // As the home screen and the periodic poll start a pass: on a routine of its own.
        lp::Spawn(UserSideOperationController::Instance().GetUserOperationInServer());
        world.Run(1);
        EXPECT_FALSE(UserSideOperationController::Instance().IsPassRunning());
        EXPECT_EQ(assets.PlayerMoney, 50);
        EXPECT_TRUE(world.http->Of(kAcknowledge).empty());
        // Operation 7 stays in the ledger and is not acknowledged, since a failed fetch ends the
        // pass before that step.
        EXPECT_EQ(Ledger(), std::vector<int>{7});
    }
    // The listener refers to a local vector and has to go before the function returns.
    lp::Log::RemoveListener(listener);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(escaped.empty()) << escaped.front();
}

TEST_F(ServerSideOperations, AssetsWaitingForTheServersRecordFetchNoBookings) {
    assets.PlayerMoney = 608;
    // Saves the assets together with their check value, giving the test a valid record to damage.
    assets.UpdateDataInFile(false);
    // The record's check no longer matches its value.
    const std::string check = PlayerPrefsSafe::StringHash(std::string("_") + PlayerConst::PLAYER_ASSETS_DATA);
    std::string damaged = lp::Services::Prefs().GetString(check);
    // A 0 becomes 1 and any other character becomes 0, so the result differs from the stored check
    // whatever it began with.
    damaged[0] = damaged[0] == '0' ? '1' : '0';
    lp::Services::Prefs().SetString(check, damaged);
    assets.RestoringFromFile();
    // Confirms that the damage was noticed; without the waiting state, the missing fetch below
    // would prove nothing.
    ASSERT_TRUE(assets.AwaitsServerRecord());
    world.http->Answer(kFetch, kFiveAndSix);
    auto done = Poll();
    world.Run(1);
    // The poll ends at once without a request; it does not wait for the server's record.
    EXPECT_TRUE(*done);
    EXPECT_TRUE(world.http->Of(kFetch).empty()) << "bookings applied now would be lost with the record";
    assets.EndWaitForServerRecord();
    // The same poll fetches once the wait is over, which shows that the waiting state alone held
    // it back.
    Poll();
    world.Run(1);
    EXPECT_EQ(world.http->Of(kFetch).size(), 1u);
}

TEST_F(ServerSideOperations, AnAccountChangeDuringTheFetchAppliesNothing) {
    // Covers both ways the account can change under a running fetch: the uid is removed, or
    // another one takes its place.
    for (const char* uidAfter : {"", "u-2"}) {
        SCOPED_TRACE(uidAfter);
        world.http->sent.clear();
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, "u-1");
        StoreLedger({});
        assets.PlayerMoney = 200;
        assets.PlayerDiamonds = 10;
        // With the answer held, the request has already left for u-1 when the stored uid is
        // changed.
        world.http->Hold(kFetch);
        world.http->AnswerOnce(kFetch, kFiveAndSix);
        auto done = Poll();
        world.Run(0.5);
        // The wipe of a logout (or a login binding another account) while the fetch is out.
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, uidAfter);
        world.http->Unhold(kFetch);
        world.http->ReleaseHeld();
        world.Run(1);
        EXPECT_TRUE(*done);
        // The bookings belong to u-1, so they must not reach the balance or ledger now in use.
        // They are not acknowledged either, because nothing was applied.
        EXPECT_EQ(assets.PlayerMoney, 200);
        EXPECT_EQ(assets.PlayerDiamonds, 10);
        EXPECT_TRUE(Ledger().empty());
        EXPECT_TRUE(world.http->Of(kAcknowledge).empty());
        EXPECT_FALSE(UserSideOperationController::Instance().IsPassRunning());
    }
}

}  // namespace
