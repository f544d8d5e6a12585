#include "server/HttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ServerTestSupport.h"
#include "server/GameServer.h"
#include "support/ChildProcess.h"

namespace {

using nlohmann::json;

httplib::Result PostForm(int port, const std::string& body, const std::string& path = "/") {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    return client.Post(path, body, "application/x-www-form-urlencoded");
}

TEST(HttpServer, AnswersOverLoopback) {
    lpserver::GameServer game({});
    lpserver::HttpServer http(game);
    int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();
    EXPECT_EQ(http.BaseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/");

    auto ok = PostForm(port, "method=getAPIVersion");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(json::parse(ok->body)["data"]["api_version"], "2.1");
    EXPECT_NE(ok->get_header_value("Content-Type").find("application/json"), std::string::npos);

    // The game posts to its base URL unchanged, whatever path it holds.
    auto elsewhere = PostForm(port, "method=getAPIVersion", "/api/v2/");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 200);

    for (const std::string& bad :
         {std::string("uid=1"), "method=getAPIVersion&x=" + std::string(200 * 1024, 'x')}) {
        auto refused = PostForm(port, bad);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
    }
}

// A slow network on the way back: the answer waits, the operation has already taken effect.
TEST(HttpServer, AnAnswerDelayHoldsTheAnswerBackNotTheOperation) {
    lpserver::GameServer game({});
    std::atomic<bool> handled{false};
    game.RegisterOperation("mark", [&handled](lpserver::OpRequest&) {
        handled = true;
        return json{{"status", 1}};
    });
    lpserver::HttpServer http(game);
    http.SetAnswerDelay(std::chrono::milliseconds(400));
    int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();

    const auto start = std::chrono::steady_clock::now();
    std::thread client([port] { EXPECT_TRUE(PostForm(port, "method=mark")); });
    while (!handled && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(handled);
    client.join();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

TEST(HttpServer, AnswersSeveralClientsAtOnce) {
    lpserver::GameServer game({});
    game.db().Run("CREATE TABLE hits(n INTEGER)");
    game.RegisterOperation("hit", [](lpserver::OpRequest& req) {
        req.db.Run("INSERT INTO hits(n) VALUES(1)");
        return lpserver::Status(1);
    });
    lpserver::HttpServer http(game);
    int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();

    constexpr int kClients = 6, kEach = 15;
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                auto res = PostForm(port, "method=hit");
                if (res && res->status == 200) ++answered;
            }
        });
    }
    for (auto& client : clients) client.join();
    EXPECT_EQ(answered.load(), kClients * kEach);
    EXPECT_EQ(game.db().QueryInt("SELECT count(*) FROM hits"), kClients * kEach);
}

// The program itself: started on a free port, answering, stopped by SIGTERM.
TEST(ServerProgram, ServesUntilTerminated) {
    lpserver::testing::TempDir dir;
    lp::testing::ChildProcess server(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                                     {"--port", "0", "--db", dir.File("server.sqlite")});
    auto line = server.ReadLine(std::chrono::seconds(20));
    ASSERT_TRUE(line);
    int port = 0;
    ASSERT_EQ(sscanf(line->c_str(), "lifepath-server listening on http://127.0.0.1:%d/", &port), 1) << *line;

    auto ok = PostForm(port, "method=getAPIVersion");
    ASSERT_TRUE(ok);
    EXPECT_EQ(json::parse(ok->body)["status"], 1);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 0);
}

TEST(ServerProgram, RefusesDamagedStoreAndLeavesItAlone) {
    lpserver::testing::TempDir dir;
    const std::string db = dir.File("server.sqlite");
    std::ofstream(db, std::ios::binary) << std::string(4096, 'Q');
    lp::testing::ChildProcess server(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                                     {"--port", "0", "--db", db});
    EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 1);
    std::ifstream in(db, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, 'Q'));
}

}  // namespace
