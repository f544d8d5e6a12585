// The connection watch on the manual clock with a scripted server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CheckInternerMonitoring.h"
#include "core/InternetMonitoring.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "player/Player.h"
#include "support/FailingAtOnceTransport.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// Puts the watch and its mirror on one object in a KitWorld. The flag is cleared before either
// component exists, so a later true can only come from a probe. The closing Frame() takes both
// components through their first frame before a test calls them.
struct WatchWorld : KitWorld {
    WatchWorld() {
        Server::Instance().IsConnectToServer = false;
        http->Answer("getAPIVersion", R"({"status":1,"data":{"api_version":"9.9"}})");
        auto* object = lp::GameObject::Create("InternetMonitoring");
        watch = object->AddComponent<InternetMonitoring>();
        mirror = object->AddComponent<CheckInternerMonitoring>();
        Frame();
    }
    InternetMonitoring* watch;
    CheckInternerMonitoring* mirror;
};

TEST(InternetMonitoring, FlagFollowsTheServer) {
    WatchWorld world;
    world.watch->StartInternetMonitoring("WatchInternet");
    // The first probe is due 5 s after the start, so 4.9 s must show neither a request nor a
    // changed flag. The 0.2 s that follow reach 5.1 s and take in that probe together with its
    // answer.
    world.Run(4.9);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
    EXPECT_TRUE(world.http->Of("getAPIVersion").empty());
    world.Run(0.2);
    // Another API version still counts as reachable.
    EXPECT_TRUE(Server::Instance().IsConnectToServer);
    EXPECT_TRUE(world.mirror->IsConnectedServer);

    world.http->Fail("getAPIVersion");
    // Each further window of 5.1 s holds exactly one probe: about 10 s, 15 s and 20 s after the
    // start. With the first at 5 s that makes the four requests counted at the end.
    world.Run(5.1);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
    // An answer does arrive here, but with status 0. The flag has to stay false, so reachability
    // depends on the status in the body and not just on the request getting through.
    world.http->Answer("getAPIVersion", R"({"status":0})");
    world.Run(5.1);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
    world.http->Answer("getAPIVersion", R"({"status":1,"data":{"api_version":"2.1"}})");
    world.Run(5.1);
    EXPECT_TRUE(Server::Instance().IsConnectToServer);
    EXPECT_EQ(world.http->Of("getAPIVersion").size(), 4u);
}

TEST(InternetMonitoring, StartingTwiceLeavesOneChain) {
    WatchWorld world;
    world.watch->StartInternetMonitoring("WatchInternet");
    world.Run(1);
    // The second start comes 1 s into the first wait. Two chains side by side would send about
    // twelve probes in these 31 s, while one sends five or six depending on which start the waits
    // count from and on frame rounding.
    world.watch->StartInternetMonitoring("WatchInternet");
    world.Run(30);
    // One probe about every 5 s, not two.
    size_t probes = world.http->Of("getAPIVersion").size();
    EXPECT_GE(probes, 5u);
    EXPECT_LE(probes, 6u);
}

TEST(InternetMonitoring, StopEndsTheWatch) {
    WatchWorld world;
    world.watch->StartInternetMonitoring("WatchInternet");
    // Stopping at 2 s falls inside the first wait, before any request. The 10 s afterwards would
    // cover the probe due at 5 s and the next one too.
    world.Run(2);
    world.watch->StopInternetMonitoring("WatchInternet");
    world.Run(10);
    EXPECT_TRUE(world.http->Of("getAPIVersion").empty());
}

TEST(InternetMonitoring, GuestRetryOnlyWithoutAUidAndOnlyByItsCyrillicName) {
    struct Row {
        const char* name;
        const char* watch;
        const char* uid;
        // Works as a yes/no value, not a count: the check below folds any number of requests into
        // 1, because a failed creation may be retried within the same run.
        size_t creations;
    };
    // The watch names in the first and last rows look alike but differ in their first letter,
    // Cyrillic in the first two rows and Latin in the last. Retyping them on one keyboard layout
    // would make the rows identical and break the table.
    const Row rows[] = {
        {"no uid: one retry", "СreateGuest", "", 1},
        {"uid present: nothing", "СreateGuest", "u-1", 0},
        {"Latin letter: nothing", "CreateGuest", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WatchWorld world;
        // Must follow the construction of the world, which installs a new, empty store; a uid
        // written earlier would go to another store and be lost.
        PlayerPrefsSafe::SetString("PlayerUID", row.uid);
        world.watch->StartInternetMonitoring(row.watch);
        world.Run(4.9);
        EXPECT_TRUE(world.http->Of("createGuest").empty());
        world.Run(10);
        // The retry runs once; the failed creation itself restarts it.
        EXPECT_EQ(world.http->Of("createGuest").size() > 0 ? 1u : 0u, row.creations);
    }
}

TEST(InternetMonitoring, LaterCopyRemovesItself) {
    WatchWorld world;
    world.watch->StartInternetMonitoring("WatchInternet");
    auto* second = lp::GameObject::Create("InternetMonitoring");
    second->AddComponent<InternetMonitoring>();
    // The copy gets one frame to remove itself. After that both the instance and the lookup by
    // name must still lead to the first object.
    world.Frame();
    EXPECT_EQ(InternetMonitoring::Instance(), world.watch);
    EXPECT_EQ(lp::FindObject("InternetMonitoring"), world.watch->gameObject());
    world.Run(5.2);
    // Exactly one request by 5.2 s shows both that the copy's removal did not stop the first watch
    // and that the copy added no chain of its own.
    EXPECT_EQ(world.http->Of("getAPIVersion").size(), 1u);
}

// The two ways a request fails inside the call: no base URL (the game started offline), and a
// transport that fails before Post returns. The world records the log lines meanwhile.
enum class Offline { NoBaseUrl, TransportFailsAtOnce };
const Offline kOfflineWays[] = {Offline::NoBaseUrl, Offline::TransportFailsAtOnce};

// Goes offline only after WatchWorld has been built, so the components pass their first frame with
// the scripted server in place. Failures are counted from log lines because these requests never
// reach that scripted transport.
struct OfflineWorld : WatchWorld {
    explicit OfflineWorld(Offline how)
        : trace(__FILE__, __LINE__, how == Offline::NoBaseUrl ? "no base URL" : "transport fails at once") {
        if (how == Offline::NoBaseUrl) {
            HttpClient::SetServerPath("");
        } else {
            lp::Services::SetHttp(failing);
        }
        listener =
            lp::Log::AddListener([this](lp::LogType, const std::string& line) { log.push_back(line); });
    }
    // The listener captures this and writes to log, so it has to be removed while the members
    // still exist; the destructor body runs before they are destroyed.
    ~OfflineWorld() { lp::Log::RemoveListener(listener); }
    // The server is reachable again at the scripted address.
    void ServerBack() {
        // Restores both the transport and the base URL, so a test need not know which of the two
        // ways was in force.
        lp::Services::SetHttp(http);
        HttpClient::SetServerPath("http://game.test/");
    }
    // Counts matching lines, not matches: a line holding the text twice adds one.
    int Lines(const std::string& text) const {
        int n = 0;
        for (const auto& line : log) n += line.find(text) != std::string::npos;
        return n;
    }

    ::testing::ScopedTrace trace;
    std::shared_ptr<lptest::FailingAtOnceTransport> failing =
        std::make_shared<lptest::FailingAtOnceTransport>();
    std::vector<std::string> log;
    int listener = 0;
};

TEST(InternetMonitoring, StartedOfflineTheWatchKeepsProbingAndFindsTheServer) {
    for (Offline how : kOfflineWays) {
        OfflineWorld world(how);
        world.watch->StartInternetMonitoring("WatchInternet");
        // Failures at 5, 10, 15, 20, 25 and 30 s give six lines; the extra 0.1 s absorbs the
        // rounding of waits to whole frames.
        world.Run(30.1);
        // One failed probe every 5 s, each starting the next wait.
        EXPECT_EQ(world.Lines("getAPIVersion gave no answer"), 6);
        EXPECT_FALSE(Server::Instance().IsConnectToServer);

        world.ServerBack();
        world.Run(5.1);
        EXPECT_TRUE(Server::Instance().IsConnectToServer);
        world.Run(10);
        // The 15.1 s since the server came back hold three probes. The six earlier failures are
        // missing from this count because the scripted transport never saw them.
        EXPECT_EQ(world.http->Of("getAPIVersion").size(), 3u);
    }
}

TEST(InternetMonitoring, StartedOfflineTheGuestRetryGoesOnUntilAGuestExists) {
    for (Offline how : kOfflineWays) {
        OfflineWorld world(how);
        PlayerPrefsSafe::SetString("PlayerUID", "");
        // The first creation fails at once and starts the retry itself.
        Player::Instance().InitPlayer(false);
        // The immediate failure and the retries at 5, 10, 15 and 20 s account for the five lines
        // expected next.
        world.Run(20.1);
        EXPECT_EQ(world.Lines("Invoke_CreateGuest"), 5);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");

        world.http->Answer("createGuest",
                           R"({"status":1,"data":{"id":4,"uid":"guest-4","nickname":"Guest"}})");
        world.ServerBack();
        world.Run(5.1);
        EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "guest-4");
        // Three more retry periods pass here. The single request counted after them is the one
        // that created the guest, so storing the uid has ended the chain.
        world.Run(15);
        EXPECT_EQ(world.http->Of("createGuest").size(), 1u) << "no retry once the guest exists";
    }
}

}  // namespace
