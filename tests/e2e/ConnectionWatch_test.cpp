// The whole boot against the stand-in server on loopback: the connection flag turns true, follows
// the server when it stops, and comes back when it starts again.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/GameComposition.h"
#include "core/Global.h"
#include "core/HttpClient.h"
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
#include "support/GameHarness.h"

namespace {

// Play time runs on the manual clock, but answers come over a real socket: each frame gives the
// transport a moment of wall time.
bool RunUntil(lp::GameHarness& game, double playSeconds, const std::function<bool()>& done) {
    double end = lp::Time::time() + playSeconds;
    while (lp::Time::time() < end) {
        game.RunFrames(1);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

TEST(ConnectionWatch, FlagFollowsTheStandInServer) {
    lpserver::GameServer serverState({});
    auto server = std::make_unique<lpserver::HttpServer>(serverState);
    const int port = server->Bind(0);
    ASSERT_GT(port, 0);
    server->ListenInBackground();

    lp::GameHarness game;
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
    lp::Services::SetAudio(std::make_shared<lp::NullAudio>());
    lp::Services::SetDevice(std::make_shared<lp::TestDevice>());
    lp::Services::SetHttp(std::make_shared<lp::CurlHttpTransport>());
    Global::UseServer(server->BaseUrl());
    HttpClient::ResetServerPath();
    Server::Instance().IsConnectToServer = false;
    ComposeGame();
    game.LoadScene("MainScene");

    const auto connected = [] { return Server::Instance().IsConnectToServer; };
    EXPECT_FALSE(connected());
    ASSERT_TRUE(RunUntil(game, 7, connected)) << "the first probe never answered";

    server->Stop();
    server.reset();
    EXPECT_TRUE(RunUntil(game, 8, [&] { return !connected(); })) << "the flag missed the lost server";

    server = std::make_unique<lpserver::HttpServer>(serverState);
    ASSERT_EQ(server->Bind(port), port);
    server->ListenInBackground();
    EXPECT_TRUE(RunUntil(game, 8.5, connected)) << "the flag missed the server's return";
    server->Stop();
}

}  // namespace
