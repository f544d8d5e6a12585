// The push-token report on the manual clock: the token waits for the uid, refusals and failures
// are retried every 20 s, a second copy leaves, and another account on the device gets the token.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NotificationFirebase.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/Log.h"
#include "platform/services/ScriptedPushSdk.h"
#include "tests/core/KitWorld.h"

namespace {

// Runs the token report against a scripted push SDK and scripted server answers. A fetched token
// is stored under TOKEN_FAIRBASE, waits until PlayerUID is not blank, and is then sent to
// updateFirebaseToken until the server answers with status 1. Each test sets its answers and the
// uid first and then calls StartReport, because fetching begins within the frame that call runs.
// From there the tests move the clock and look at the recorded requests, the SDK's counters and
// the log lines.
constexpr const char* kToken = "token-abc";

struct PushWorld : kit::KitWorld {
    PushWorld() {
        sdk = std::make_shared<lp::ScriptedPushSdk>();
        sdk->QueueToken(kToken);
        lp::Services::SetPush(sdk);
        PlayerPrefsSafe::SetString("Language", "en");
        // The listener holds this object's address, so the world must not be moved or copied, and
        // the destructor removes the listener while lines still exists.
        logListener =
            lp::Log::AddListener([this](lp::LogType, const std::string& line) { lines.push_back(line); });
    }
    ~PushWorld() { lp::Log::RemoveListener(logListener); }

    NotificationFirebase* StartReport() {
        auto* report = lp::GameObject::Create("NotificationFirebase")->AddComponent<NotificationFirebase>();
        Frame();
        return report;
    }
    std::vector<double> SendTimes() const {
        std::vector<double> times;
        for (const auto& sent : http->Of("updateFirebaseToken")) times.push_back(sent.time);
        return times;
    }

    std::shared_ptr<lp::ScriptedPushSdk> sdk;
    std::vector<std::string> lines;
    int logListener = 0;
};

TEST(NotificationFirebase, WithoutAUidTheTokenWaitsAndGoesOutOnceTheUidIsStored) {
    for (const char* missing : {"", "   "}) {
        SCOPED_TRACE(std::string("uid \"") + missing + "\"");
        PushWorld world;
        world.http->Answer("updateFirebaseToken", R"({"status":1})");
        PlayerPrefsSafe::SetString("PlayerUID", missing);
        NotificationFirebase* report = world.StartReport();
        EXPECT_EQ(PlayerPrefsSafe::GetString("TOKEN_FAIRBASE"), kToken);
        EXPECT_TRUE(report->_isGetFirebaseToken);
        EXPECT_TRUE(world.sdk->TokenRegistrationOnInitEnabled());
        EXPECT_EQ(world.sdk->permissionRequests(), 1);
        // 65 s covers the rounds at 20, 40 and 60 s, and each finds the uid blank; spaces alone
        // count as blank too.
        world.Run(65);
        EXPECT_TRUE(world.SendTimes().empty());

        PlayerPrefsSafe::SetString("PlayerUID", "guest-7");
        // The next round comes within 20 s of the uid being stored.
        world.Run(20);
        ASSERT_EQ(world.SendTimes().size(), 1u);
        const auto sent = world.http->Of("updateFirebaseToken");
        const lp::Form& form = sent[0].form;
        EXPECT_EQ(form.Get("uid"), "guest-7");
        EXPECT_EQ(form.Get("fcm_token"), kToken);
        EXPECT_EQ(form.Get("language"), "en");
        EXPECT_TRUE(report->_isSetTokenToServer);
        world.Run(100);
        EXPECT_EQ(world.SendTimes().size(), 1u);
        // One fetch only: the token came at once, so the delayed re-fetch had nothing to do.
        EXPECT_EQ(world.sdk->tokenRequests(), 1);
        for (const std::string& line : world.lines) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
            EXPECT_EQ(line.find("guest-7"), std::string::npos) << line;
        }
    }
}

TEST(NotificationFirebase, RefusalsAndFailuresAreRetriedEveryTwentySeconds) {
    PushWorld world;
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    // One-off answers are used up before the standing one, so the sends at about 0, 20 and 40 s
    // meet a refusal, a connection error and a success. 70 s leaves room for a fourth at 60 s,
    // which must not come.
    world.http->AnswerOnce("updateFirebaseToken", R"({"status":0})");
    world.http->FailOnce("updateFirebaseToken", lp::HttpResult::ConnectionError);
    world.http->Answer("updateFirebaseToken", R"({"status":1})");
    const double start = lp::Time::time();
    NotificationFirebase* report = world.StartReport();
    world.Run(70);
    const std::vector<double> times = world.SendTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[1] - times[0], 20, 0.1);
    EXPECT_NEAR(times[2] - times[1], 20, 0.1);
    EXPECT_LT(times[0] - start, 0.1);
    EXPECT_TRUE(report->_isSetTokenToServer);
}

TEST(NotificationFirebase, AFailedFetchIsTriedOnceMoreAfterTwentySeconds) {
    PushWorld world;
    // The SDK made by the constructor already has a token queued, so it is replaced before
    // StartReport, in Services as well as in the world, to keep the counters read below those of
    // the SDK in use.
    world.sdk = std::make_shared<lp::ScriptedPushSdk>();
    world.sdk->QueueTokenFailure("no network");
    world.sdk->QueueToken(kToken);
    lp::Services::SetPush(world.sdk);
    world.http->Answer("updateFirebaseToken", R"({"status":1})");
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    world.StartReport();
    EXPECT_EQ(PlayerPrefsSafe::GetString("TOKEN_FAIRBASE"), "");
    world.Run(20.1);
    EXPECT_EQ(world.sdk->tokenRequests(), 2);
    EXPECT_EQ(world.SendTimes().size(), 1u);
    world.Run(60);
    EXPECT_EQ(world.sdk->tokenRequests(), 2);
}

TEST(NotificationFirebase, ASecondCopyLeavesAndStopsListening) {
    PushWorld world;
    world.http->Answer("updateFirebaseToken", R"({"status":1})");
    PlayerPrefsSafe::SetString("PlayerUID", "u-1");
    NotificationFirebase* first = world.StartReport();
    EXPECT_EQ(world.sdk->listenerCount(), 1u);
    // A Ref reads as false once its object is destroyed, where a plain pointer would dangle.
    lp::Ref<NotificationFirebase> second =
        lp::GameObject::Create("NotificationFirebase")->AddComponent<NotificationFirebase>();
    world.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(NotificationFirebase::Instance(), first);
    EXPECT_EQ(world.sdk->listenerCount(), 1u);
    // One check in all means the second copy left without starting the SDK again.
    EXPECT_EQ(world.sdk->dependencyChecks(), 1);
    world.Run(30);
    EXPECT_EQ(world.SendTimes().size(), 1u);
}

TEST(NotificationFirebase, AnotherAccountOnTheDeviceGetsTheTokenToo) {
    PushWorld world;
    world.http->Answer("updateFirebaseToken", R"({"status":1})");
    PlayerPrefsSafe::SetString("PlayerUID", "old-account");
    world.StartReport();
    world.Run(1);
    ASSERT_EQ(world.SendTimes().size(), 1u);

    // Leaving the account wipes the store, token included; a login stores the other uid.
    PlayerPrefsSafe::DeleteKey("TOKEN_FAIRBASE");
    PlayerPrefsSafe::SetString("PlayerUID", "");
    // 25 s holds at least one round, and with the uid blank it sends nothing.
    world.Run(25);
    EXPECT_EQ(world.SendTimes().size(), 1u);
    PlayerPrefsSafe::SetString("PlayerUID", "new-account");
    world.Run(21);
    const auto sent = world.http->Of("updateFirebaseToken");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].form.Get("uid"), "new-account");
    // The token goes out again although its stored entry was deleted above.
    EXPECT_EQ(sent[1].form.Get("fcm_token"), kToken);
    // Once the new uid has been served, the rounds send nothing more.
    world.Run(60);
    EXPECT_EQ(world.SendTimes().size(), 2u);
}

}  // namespace
