// The connection watch on the manual clock with a scripted server.

#include <gtest/gtest.h>

#include "core/CheckInternerMonitoring.h"
#include "core/InternetMonitoring.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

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
    world.Run(4.9);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
    EXPECT_TRUE(world.http->Of("getAPIVersion").empty());
    world.Run(0.2);
    // Another API version still counts as reachable.
    EXPECT_TRUE(Server::Instance().IsConnectToServer);
    EXPECT_TRUE(world.mirror->IsConnectedServer);

    world.http->Fail("getAPIVersion");
    world.Run(5.1);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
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
        size_t creations;
    };
    const Row rows[] = {
        {"no uid: one retry", "СreateGuest", "", 1},
        {"uid present: nothing", "СreateGuest", "u-1", 0},
        {"Latin letter: nothing", "CreateGuest", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WatchWorld world;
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
    world.Frame();
    EXPECT_EQ(InternetMonitoring::Instance(), world.watch);
    EXPECT_EQ(lp::FindObject("InternetMonitoring"), world.watch->gameObject());
    world.Run(5.2);
    EXPECT_EQ(world.http->Of("getAPIVersion").size(), 1u);
}

}  // namespace
