/*
 * Checks the game server's HTTP side at two levels. The HttpServer tests build a GameServer in the
 * test process, register operations or tables on it, put an HttpServer in front, and then call
 * Bind and ListenInBackground before sending requests over loopback. The ServerProgram tests
 * launch the lifepath-server binary instead and judge it from outside, by its first output line,
 * its answers, its exit code and what it leaves in the store file. Both take port 0, so the system
 * picks a free port that the test then has to learn.
 */
#include "server/HttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ServerTestSupport.h"
#include "server/GameServer.h"
#include "support/ChildProcess.h"
#include "support/LoopbackClient.h"

namespace {

using lp::testing::LoopbackClient;
using nlohmann::json;

// The answer is awaited for as long as a loaded machine may take; only a server that never
// answers fails it.
httplib::Result PostForm(int port, const std::string& body, const std::string& path = "/") {
    // A client made for the call means no connection is shared between calls, so several threads
    // may post at once. The bare numbers below are seconds.
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(30);
    client.set_read_timeout(30);
    return client.Post(path, body, "application/x-www-form-urlencoded");
}

TEST(HttpServer, AnswersOverLoopback) {
    lpserver::GameServer game({});
    // Declared after the game it serves, so it is destroyed first; the other in-process tests keep
    // this order too.
    lpserver::HttpServer http(game);
    int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();
    EXPECT_EQ(http.BaseUrl(), "http://127.0.0.1:" + std::to_string(port) + "/");

    auto ok = PostForm(port, "method=getAPIVersion");
    // A result without a response must not be dereferenced, so this has to stop the test, not just
    // record a failure.
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(json::parse(ok->body)["data"]["api_version"], "2.1");
    EXPECT_NE(ok->get_header_value("Content-Type").find("application/json"), std::string::npos);

    // The game posts to its base URL unchanged, whatever path it holds.
    auto elsewhere = PostForm(port, "method=getAPIVersion", "/api/v2/");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 200);

    // The first body names no method; the second names a good one but runs to 23 + 204800 bytes.
    // Both must get a real 400 answer, not a dropped connection.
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
    // The handler runs while the test thread polls the flag, hence the atomic.
    game.RegisterOperation("mark", [&handled](lpserver::OpRequest&) {
        handled = true;
        return json{{"status", 1}};
    });
    lpserver::HttpServer http(game);
    http.SetAnswerDelay(std::chrono::milliseconds(400));
    int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();

    // Taken before the client thread exists, so the time measured at the end covers the whole
    // request.
    const auto start = std::chrono::steady_clock::now();
    std::thread client([port] { EXPECT_TRUE(PostForm(port, "method=mark")); });
    // Looks every 5 ms and gives up after 2 seconds, so an operation that is not run fails the
    // test instead of hanging it.
    while (!handled && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(handled);
    // PostForm returns once the delayed answer is in, so after the join at least the 400 ms must
    // have gone by.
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

    // Six threads of 15 requests make 90. A failed or refused request is not counted, so it shows
    // as a shortfall in the total.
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
    // Answers and rows are counted apart: 90 answers over 89 rows would mean a hit was
    // acknowledged but not stored.
    EXPECT_EQ(game.db().QueryInt("SELECT count(*) FROM hits"), kClients * kEach);
}

// Clients that trickle their headers and kept-alive connections left idle each hold a worker;
// the game's own requests must still be answered within its 3-second request limit.
TEST(HttpServer, SlowAndIdleClientsLeaveOthersAnswered) {
    lpserver::GameServer game({});
    lpserver::HttpServer http(game);
    const int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();

    std::vector<std::unique_ptr<LoopbackClient>> idle;
    // Each connection gets one full answer before the next is opened, so the server has really
    // served it. The vector then keeps all 30 open and silent.
    for (int i = 0; i < 30; ++i) {
        idle.push_back(std::make_unique<LoopbackClient>(port));
        ASSERT_TRUE(idle.back()->connected());
        idle.back()->Send(LoopbackClient::FormRequest("method=getAPIVersion"));
        ASSERT_NE(idle.back()->ReadAnswer().find("\"status\":1"), std::string::npos);
    }
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<LoopbackClient>(port));
        ASSERT_TRUE(slow.back()->connected());
        // No blank line ends these headers, so the server keeps waiting for the rest of the
        // request.
        slow.back()->Send("POST / HTTP/1.1\r\nX-Slow: ");
    }
    // One header byte per client every 100 ms: never quiet long enough for a read time-out.
    std::thread trickle([&] {
        while (!stop) {
            for (auto& client : slow) client->Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    const auto start = std::chrono::steady_clock::now();
    httplib::Client client("127.0.0.1", port);
    // Connecting and reading have separate limits: 2 seconds for each would pass both yet take 4
    // in all, which is why the total wait is checked as well.
    client.set_connection_timeout(3);
    client.set_read_timeout(3);
    auto answer = client.Post("/", "method=getAPIVersion", "application/x-www-form-urlencoded");
    const auto waited = std::chrono::steady_clock::now() - start;
    // The thread is stopped and joined before the first assertion that can return early, since
    // destroying a joinable std::thread ends the program.
    stop = true;
    trickle.join();
    ASSERT_TRUE(answer) << "no answer within the game's request limit";
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(waited, std::chrono::seconds(3));
}

// The server's own limit on bodies holds, not the HTTP library's smaller one for forms.
TEST(HttpServer, FormsUpToTheServersOwnLimitAreRead) {
    lpserver::GameServer game({});
    // Answers the length of the field as the server read it, so a body cut short would show as a
    // smaller number.
    game.RegisterOperation("size", [](lpserver::OpRequest& req) {
        return lpserver::StatusData(1, static_cast<std::int64_t>(req.form.Text("data").size()));
    });
    lpserver::HttpServer http(game);
    const int port = http.Bind(0);
    ASSERT_GT(port, 0);
    http.ListenInBackground();
    for (std::size_t bytes :
         {std::size_t{8200}, std::size_t{20000}, lpserver::GameServer::kMaxBodyBytes - 12}) {
        // The text before the filler is 17 characters, so a body of 8200 bytes carries 8183 of
        // data, the number expected back. The largest size stays 12 bytes under the server's
        // limit.
        const std::string body = "method=size&data=" + std::string(bytes - 17, 'd');
        ASSERT_EQ(body.size(), bytes);
        auto res = PostForm(port, body);
        ASSERT_TRUE(res) << bytes;
        EXPECT_EQ(res->status, 200) << bytes;
        EXPECT_EQ(json::parse(res->body)["data"], bytes - 17) << bytes;
    }
    // The data alone fills the limit, so the 17 characters before it push the body over.
    auto over = PostForm(port, "method=size&data=" + std::string(lpserver::GameServer::kMaxBodyBytes, 'd'));
    ASSERT_TRUE(over);
    EXPECT_EQ(over->status, 400);
    EXPECT_EQ(json::parse(over->body)["status"], -1);
}

// The program itself: started on a free port, answering, stopped by SIGTERM.
TEST(ServerProgram, ServesUntilTerminated) {
    // Declared before the process, so the directory outlives the server that has its store there.
    lpserver::testing::TempDir dir;
    lp::testing::ChildProcess server(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                                     {"--port", "0", "--db", dir.File("server.sqlite"), "--init"});
    // The line carries the chosen port, and waiting for it also tells the test that the server is
    // up.
    auto line = server.ReadLine(std::chrono::seconds(20));
    ASSERT_TRUE(line);
    int port = 0;
    ASSERT_EQ(sscanf(line->c_str(), "lifepath-server listening on http://127.0.0.1:%d/", &port), 1) << *line;

    auto ok = PostForm(port, "method=getAPIVersion");
    ASSERT_TRUE(ok);
    EXPECT_EQ(json::parse(ok->body)["status"], 1);

    server.Signal(SIGTERM);
    // Exit code 0 shows the program handled the signal and shut down by itself; the signal's
    // default action would have killed it.
    EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 0);
}

// A new store knows no player: every game that connects would hear that its uid is unknown and
// wipe its own progress. Only --init makes one.
TEST(ServerProgram, MakesANewStoreOnlyWhenToldTo) {
    const std::string program = std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server";
    auto firstLine = [](lp::testing::ChildProcess& server) {
        return server.ReadLine(std::chrono::seconds(20)).value_or("");
    };
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*make)(const std::string& path);
    } news[] = {
        {"missing", [](const std::string&) {}},
        {"empty", [](const std::string& path) { std::ofstream(path, std::ios::binary); }},
        {"without tables",
         [](const std::string& path) {
             // Opened with true, the store gets its tables; dropping this one leaves a valid
             // SQLite file that lacks it. The handle is released on return, before the program
             // opens the file.
             auto db = lpserver::Db::Open(path, true);
             db->Run("DROP TABLE schema_migrations");
         }},
    };
    for (const auto& store : news) {
        SCOPED_TRACE(store.name);
        lpserver::testing::TempDir dir;
        const std::string db = dir.File("server.sqlite");
        store.make(db);
        // Remembered so that the refusal can be shown to change nothing: a missing file must stay
        // missing, and an empty one must stay at 0 bytes.
        const bool existed = std::filesystem::exists(db);
        const auto bytes = existed ? std::filesystem::file_size(db) : 0;
        {
            // The inner block finishes with this process before the next one opens the same path.
            lp::testing::ChildProcess refused(program, {"--port", "0", "--db", db});
            EXPECT_EQ(refused.Wait(std::chrono::seconds(20)), 1);
        }
        EXPECT_EQ(std::filesystem::exists(db), existed);
        if (existed) {
            EXPECT_EQ(std::filesystem::file_size(db), bytes);
        }

        lp::testing::ChildProcess server(program, {"--port", "0", "--db", db, "--init"});
        int port = 0;
        const std::string line = firstLine(server);
        ASSERT_EQ(sscanf(line.c_str(), "lifepath-server listening on http://127.0.0.1:%d/", &port), 1)
            << line;
        // Creating a guest needs working tables, so this proves more than a listening port does.
        auto guest = PostForm(port, "method=createGuest");
        ASSERT_TRUE(guest);
        EXPECT_EQ(json::parse(guest->body)["status"], 1);
        server.Signal(SIGTERM);
        EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 0);

        // Once it holds the server's tables it opens without being told.
        lp::testing::ChildProcess again(program, {"--port", "0", "--db", db});
        EXPECT_NE(firstLine(again).find("listening"), std::string::npos);
        again.Signal(SIGTERM);
        EXPECT_EQ(again.Wait(std::chrono::seconds(20)), 0);
    }
}

// A table whose pages were overwritten: the integrity check at open finds it, and the server
// refuses it rather than answer "getUser" with nothing.
TEST(ServerProgram, RefusesAStoreThatFailsTheIntegrityCheck) {
    lpserver::testing::TempDir dir;
    const std::string db = dir.File("server.sqlite");
    {
        // The block closes the game before the file is opened again and overwritten.
        lpserver::GameServer::Options options;
        options.dbPath = db;
        options.createStore = true;
        lpserver::GameServer game(options);
        for (int i = 0; i < 300; ++i) game.HandleBody("method=createGuest");
    }
    // Run at once as a lambda so that its handle is closed before the raw write. A table that is
    // not found gives 0, which the assertion below rejects along with page 1, where SQLite keeps
    // its file header.
    const auto pageOf = [&] {
        auto check = lpserver::Db::Open(db);
        return check->QueryInt("SELECT rootpage FROM sqlite_master WHERE name = 'users'").value_or(0);
    }();
    ASSERT_GT(pageOf, 1);
    {
        std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
        // SQLite counts pages from 1, so with 4096-byte pages page 5 starts at 16384 and the write
        // at 16392, past the first 8 bytes of the page. Opening for both input and output keeps
        // the rest of the file, where output alone would truncate it.
        file.seekp((pageOf - 1) * 4096 + 8);
        file << std::string(200, '\x7f');
    }
    EXPECT_THROW(lpserver::Db::Open(db), lpserver::DbError);
    // Given --init on purpose: permission to make a store must not turn into replacing a broken
    // one.
    lp::testing::ChildProcess server(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                                     {"--port", "0", "--db", db, "--init"});
    EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 1);
}

TEST(ServerProgram, RefusesDamagedStoreAndLeavesItAlone) {
    lpserver::testing::TempDir dir;
    const std::string db = dir.File("server.sqlite");
    // The temporary stream closes at the end of the statement, so all 4096 bytes are on file
    // before the server starts. They do not begin with SQLite's header, so this is no database at
    // all.
    std::ofstream(db, std::ios::binary) << std::string(4096, 'Q');
    lp::testing::ChildProcess server(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                                     {"--port", "0", "--db", db});
    EXPECT_EQ(server.Wait(std::chrono::seconds(20)), 1);
    std::ifstream in(db, std::ios::binary);
    // Comparing the whole content catches a rewrite that keeps the size.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, 'Q'));
}

}  // namespace
