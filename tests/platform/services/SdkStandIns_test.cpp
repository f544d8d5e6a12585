// The advertising and push SDK stand-ins: the scripted ones of tests and the desktop ones.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/services/DesktopAdvertSdk.h"
#include "platform/services/DesktopPushSdk.h"
#include "platform/services/ScriptedAdvertSdk.h"
#include "platform/services/ScriptedPushSdk.h"
#include "platform/time/Time.h"
#include "tests/support/GameHarness.h"

namespace {

// Turns each callback into a word in the order of arrival, so that a test compares the whole
// sequence at once; a wrong order, a repeat and a missing call all show. The flags for a precached
// video and a finished one become part of the word.
struct RecordingListener : lp::IRewardedVideoListener {
    std::vector<std::string> calls;
    void OnRewardedVideoLoaded(bool precache) override {
        calls.push_back(precache ? "loaded(precache)" : "loaded");
    }
    void OnRewardedVideoFailedToLoad() override { calls.push_back("failedToLoad"); }
    void OnRewardedVideoShowFailed() override { calls.push_back("showFailed"); }
    void OnRewardedVideoShown() override { calls.push_back("shown"); }
    // The reward's amount and name are dropped; these tests look at the order alone.
    void OnRewardedVideoFinished(double, const std::string&) override { calls.push_back("finished"); }
    void OnRewardedVideoClosed(bool finished) override {
        calls.push_back(finished ? "closed(finished)" : "closed");
    }
    void OnRewardedVideoExpired() override { calls.push_back("expired"); }
    void OnRewardedVideoClicked() override { calls.push_back("clicked"); }
};

using Calls = std::vector<std::string>;

TEST(ScriptedAdvertSdk, InitialisesAfterScriptedFailures) {
    lp::ScriptedAdvertSdk sdk;
    std::vector<std::string> events;
    sdk.SetOnInitializationFinished([&](const std::string& e) { events.push_back(e); });
    sdk.FailInitializations(2);
    // Two scripted failures use up the first two calls and the third succeeds.
    for (int i = 0; i < 3; ++i) sdk.Initialize("0123abcd");
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(events, (Calls{"failed", "failed", "initialized"}));
    // Failed attempts count as well: the key of each call is kept.
    EXPECT_EQ(sdk.initializeKeys().size(), 3u);
}

TEST(ScriptedAdvertSdk, EachShowEndsAsScripted) {
    struct Row {
        lp::ScriptedAdvertSdk::ShowOutcome outcome;
        Calls calls;
    };
    const std::vector<Row> rows = {
        {lp::ScriptedAdvertSdk::ShowOutcome::Finished, {"loaded", "shown", "finished", "closed(finished)"}},
        {lp::ScriptedAdvertSdk::ShowOutcome::ClosedEarly, {"loaded", "shown", "closed"}},
        {lp::ScriptedAdvertSdk::ShowOutcome::ShowFailed, {"loaded", "showFailed"}},
    };
    for (const auto& row : rows) {
        lp::ScriptedAdvertSdk sdk;
        RecordingListener listener;
        // Set before Initialize, so that no callback is missed.
        sdk.SetListener(&listener);
        sdk.Initialize("key");
        // Being initialised is not enough; a video has to be loaded first.
        EXPECT_FALSE(sdk.CanShow("default"));
        sdk.LoadVideo();
        EXPECT_TRUE(sdk.CanShow("default"));
        // The outcome is queued before Show, which makes all its callbacks before it returns: the
        // list is compared right after it, with no frame in between.
        sdk.QueueShowOutcome(row.outcome);
        sdk.Show("default");
        EXPECT_EQ(listener.calls, row.calls);
    }
}

TEST(ScriptedAdvertSdk, ShowWithoutVideoFailsAndPrecacheIsReportedOnlyWhenAsked) {
    lp::ScriptedAdvertSdk sdk;
    RecordingListener listener;
    sdk.SetListener(&listener);
    sdk.Initialize("key");
    sdk.Show("default");
    // This load adds nothing to the list, as reports of precached videos are still off; the same
    // call two lines further down is reported.
    sdk.LoadVideo(true);
    sdk.SetTriggerOnLoadedOnPrecache(true);
    sdk.LoadVideo(true);
    // Shows are now refused although a video is there. The last Show adds the second showFailed,
    // and the video stays loaded.
    sdk.SetCanShow(false);
    sdk.Show("default");
    EXPECT_EQ(listener.calls, (Calls{"showFailed", "loaded(precache)", "showFailed"}));
    EXPECT_TRUE(sdk.IsLoaded());
}

TEST(DesktopAdvertSdk, ShowsAThreeSecondOverlayThenFinishesAndLoadsTheNext) {
    lp::Engine engine;
    lp::DesktopAdvertSdk sdk;
    RecordingListener listener;
    sdk.SetListener(&listener);
    std::string initialised;
    sdk.SetOnInitializationFinished([&](const std::string& e) { initialised = e; });
    sdk.Initialize("key");
    // Initialize only starts the work: the answer and the first video come with the next frame.
    EXPECT_FALSE(sdk.IsLoaded());
    engine.Frame(0.02);
    EXPECT_FALSE(initialised.empty());
    ASSERT_TRUE(sdk.CanShow("default"));

    sdk.Show("default");
    EXPECT_TRUE(sdk.showing());
    EXPECT_FALSE(sdk.CanShow("default"));
    sdk.Show("default");  // a second show while one runs fails
    engine.Frame(0.02);
    EXPECT_NE(lp::FindObject(lp::DesktopAdvertSdk::kOverlayName), nullptr);

    lp::Time::timeScale = 0;  // a paused game still sees the advert end
    // With the frame above these are 141 steps of 0.02 s, or 2.82 s, just short of the end; the 20
    // that follow bring it to 3.22 s.
    for (int i = 0; i < 140; ++i) engine.Frame(0.02);
    EXPECT_TRUE(sdk.showing());
    for (int i = 0; i < 20; ++i) engine.Frame(0.02);
    // The time scale is shared by the whole program, so it is put back for the tests that follow.
    lp::Time::timeScale = 1;
    EXPECT_FALSE(sdk.showing());
    EXPECT_EQ(lp::FindObject(lp::DesktopAdvertSdk::kOverlayName), nullptr);
    // The refused second show stands between shown and finished, so it did not disturb the running
    // advert. The last loaded is the next video.
    EXPECT_EQ(listener.calls,
              (Calls{"loaded", "shown", "showFailed", "finished", "closed(finished)", "loaded"}));
    EXPECT_TRUE(sdk.CanShow("default"));
}

TEST(ScriptedPushSdk, StepsAnswerAsScriptedAtOnceOrWhenReleased) {
    lp::ScriptedPushSdk sdk;
    std::vector<std::string> tokens;
    // Errors and tokens go into one list, told apart by a prefix, which keeps their order visible.
    auto keep = [&](lp::PushTokenResult r) { tokens.push_back(r.token ? *r.token : "error:" + r.error); };
    sdk.QueueTokenFailure("no network");
    sdk.QueueToken("tok-1");
    sdk.GetToken(keep);
    sdk.GetToken(keep);
    sdk.GetToken(keep);  // the last answer repeats
    EXPECT_EQ(tokens, (Calls{"error:no network", "tok-1", "tok-1"}));

    // From here on requests wait until they are released one by one, so a test can look at the
    // state in between.
    sdk.HoldAnswers(true);
    std::optional<lp::DependencyStatus> status;
    sdk.SetDependencyStatus(lp::DependencyStatus::UnavailableOther);
    sdk.CheckAndFixDependencies([&](lp::DependencyStatus s) { status = s; });
    sdk.GetToken(keep);
    EXPECT_FALSE(status);
    EXPECT_EQ(tokens.size(), 3u);
    EXPECT_TRUE(sdk.ReleaseDependencyCheck());
    EXPECT_TRUE(sdk.ReleaseToken());
    // One token request was held and the line above answered it, so there is nothing left to
    // release.
    EXPECT_FALSE(sdk.ReleaseToken());
    EXPECT_EQ(status, lp::DependencyStatus::UnavailableOther);
    EXPECT_EQ(tokens.size(), 4u);

    std::vector<std::string> messages;
    // The id is the handle for removal; m2 is delivered after that and must not arrive.
    const int id = sdk.AddMessageListener([&](const lp::PushMessage& m) { messages.push_back(m.ToJson()); });
    sdk.Deliver({"m1", "server", "Hi", "Body", {{"k", "v"}}});
    sdk.RemoveMessageListener(id);
    sdk.Deliver({"m2", "", "", "", {}});
    // Stops the test before messages[0] is read from an empty list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              R"({"messageId":"m1","from":"server","title":"Hi","body":"Body","data":{"k":"v"}})");
}

TEST(DesktopPushSdk, TokenIsMadeFromTheDeviceIdOnALaterFrame) {
    lp::Engine engine;
    lp::DesktopPushSdk sdk("device-a");
    std::optional<std::string> token;
    std::optional<lp::DependencyStatus> status;
    sdk.CheckAndFixDependencies([&](lp::DependencyStatus s) { status = s; });
    sdk.GetToken([&](lp::PushTokenResult r) { token = r.token; });
    // Still empty: the callback must not run inside the call that asked for it.
    EXPECT_FALSE(token);
    engine.Frame(0.02);
    EXPECT_EQ(status, lp::DependencyStatus::Available);
    ASSERT_TRUE(token);
    EXPECT_EQ(*token, lp::DesktopPushSdk::TokenFor("device-a"));
    // Another device id gives another token, so the token does depend on the id.
    EXPECT_NE(*token, lp::DesktopPushSdk::TokenFor("device-b"));
}

}  // namespace

// The overlay's close button: before the end it stops the advert unpaid and the next one loads;
// after the end there is nothing left to close.
TEST(DesktopAdvertSdk, TheCloseButtonEndsTheAdvertUnfinished) {
    struct Row {
        const char* name;
        // Seconds from the show to the tap, one on each side of the advert's three seconds.
        double tapAt;
        Calls calls;
    };
    const Row rows[] = {
        {"closed after one second", 1.0, Calls{"loaded", "shown", "closed", "loaded"}},
        {"tapped after the end", 3.5, Calls{"loaded", "shown", "finished", "closed(finished)", "loaded"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lp::GameHarness harness(lp::GameHarness::Options{{1080, 1920}, 1.0 / 60.0, false});
        lp::DesktopAdvertSdk sdk;
        RecordingListener listener;
        sdk.SetListener(&listener);
        sdk.Initialize("key");
        // One frame lets the initialisation finish and the first video load; a show before that
        // would fail.
        harness.RunFrames(1);
        sdk.Show("default");
        harness.Run(row.tapAt);
        // Read before the tap, because the tap itself ends a running advert.
        const bool showing = sdk.showing();
        // The tap must find the button exactly while the advert runs: true at 1.0 s, and false at
        // 3.5 s, when the overlay is gone.
        EXPECT_EQ(harness.Tap("AdvertOverlay/CloseButton"), showing);
        harness.RunFrames(2);
        EXPECT_FALSE(sdk.showing());
        EXPECT_EQ(listener.calls, row.calls);
        EXPECT_TRUE(sdk.CanShow("default"));
    }
}
