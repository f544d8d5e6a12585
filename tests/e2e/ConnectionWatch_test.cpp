// The whole boot against the stand-in server on loopback: the connection flag turns true, follows
// the server when it stops, and comes back when it starts again.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/GameComposition.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/NullAudio.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "platform/time/Time.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/Players.h"
#include "support/GameHarness.h"

namespace {

// Play time runs on the manual clock, but answers come over a real socket: after each frame the
// wall clock waits until no request is in flight, so play time never runs ahead of an answer
// however slow the machine is.
bool RunUntil(lp::GameHarness& game, double playSeconds, const std::function<bool()>& done) {
    double end = lp::Time::time() + playSeconds;
    while (lp::Time::time() < end) {
        game.RunFrames(1);
        if (!lp::Services::Http().WaitUntilIdle(std::chrono::steady_clock::now() + std::chrono::seconds(60)))
            ADD_FAILURE() << "a request was still in flight after a minute";
        if (done()) return true;
    }
    return done();
}

// The game on the real transport, booted against the given address.
void BootAgainst(lp::GameHarness& game, const std::string& url) {
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
    lp::Services::SetAudio(std::make_shared<lp::NullAudio>());
    lp::Services::SetDevice(std::make_shared<lp::TestDevice>());
    lp::Services::SetHttp(std::make_shared<lp::CurlHttpTransport>());
    Global::UseServer(url);
    ComposeGame();
    game.LoadScene("MainScene");
}

// The stand-in server listening on the port (0: any free one); none when the port is taken.
std::unique_ptr<lpserver::HttpServer> Serve(lpserver::GameServer& state, int port) {
    auto server = std::make_unique<lpserver::HttpServer>(state);
    const int bound = server->Bind(port);
    if (bound <= 0 || (port != 0 && bound != port)) return nullptr;
    server->ListenInBackground();
    return server;
}

TEST(ConnectionWatch, FlagFollowsTheStandInServer) {
    lpserver::GameServer serverState({});
    auto server = Serve(serverState, 0);
    ASSERT_TRUE(server);
    const int port = server->port();

    lp::GameHarness game;
    BootAgainst(game, server->BaseUrl());

    const auto connected = [] { return Server::Instance().IsConnectToServer; };
    EXPECT_FALSE(connected());
    ASSERT_TRUE(RunUntil(game, 7, connected)) << "the first probe never answered";

    server->Stop();
    server.reset();
    EXPECT_TRUE(RunUntil(game, 8, [&] { return !connected(); })) << "the flag missed the lost server";

    server = Serve(serverState, port);
    ASSERT_TRUE(server);
    EXPECT_TRUE(RunUntil(game, 8.5, connected)) << "the flag missed the server's return";
    server->Stop();
}

// Started while the server is away, the game plays offline; when the server comes up the search
// finds it, the watch (still probing every 5 s) raises the flag, and the guest retry, still
// going, creates the guest.
TEST(ConnectionWatch, AGameStartedOfflineFindsItsServerAndItsGuest) {
    lpserver::GameServer serverState({});
    auto server = Serve(serverState, 0);
    ASSERT_TRUE(server);
    const int port = server->port();
    const std::string url = server->BaseUrl();
    server->Stop();
    server.reset();  // the port is free again: nothing answers there yet

    lp::GameHarness game;
    BootAgainst(game, url);
    // Each refused address costs a little wall time; the boot waits for the whole search.
    ASSERT_TRUE(
        RunUntil(game, 60, [] { return lp::SceneManager::ActiveSceneName() == "DialogueWithTheFather_1"; }));
    EXPECT_EQ(HttpClient::ServerPath(), "");
    game.Run(20);
    EXPECT_FALSE(Server::Instance().IsConnectToServer);
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");

    server = Serve(serverState, port);
    ASSERT_TRUE(server);
    const auto online = [] {
        return Server::Instance().IsConnectToServer && !PlayerPrefsSafe::GetString("PlayerUID").empty();
    };
    EXPECT_TRUE(RunUntil(game, 15, online)) << "connected: " << Server::Instance().IsConnectToServer
                                            << ", uid: " << PlayerPrefsSafe::GetString("PlayerUID");
    server->Stop();
    server.reset();
    const std::string uid = PlayerPrefsSafe::GetString("PlayerUID");
    EXPECT_TRUE(lpserver::FindPlayer(serverState.db(), uid).has_value()) << uid;
}

}  // namespace
