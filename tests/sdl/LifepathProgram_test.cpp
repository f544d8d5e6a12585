// The game program as a player or a script starts it: headless runs, the window under a private
// X server with a screenshot, and its command line.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "support/ChildProcess.h"
#include "support/PrivateXServer.h"

namespace {

namespace fs = std::filesystem;
using lp::testing::ChildProcess;
using lp::testing::PrivateXServer;
using namespace std::chrono_literals;

const std::string kGame = std::string(LIFEPATH_BINARY_DIR) + "/lifepath";

class TempFolder {
 public:
    TempFolder()
        : path_(fs::temp_directory_path() / ("lp-program-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

 private:
    fs::path path_;
};

// The stand-in server on a free loopback port, for the game to talk to.
class LoopbackServer {
 public:
    LoopbackServer() : http_(game_) {
        http_.Bind(0);
        http_.ListenInBackground();
    }
    std::string url() const { return http_.BaseUrl(); }

 private:
    lpserver::GameServer game_{{.dbPath = ":memory:", .assetsDir = LIFEPATH_ASSETS_DIR, .apiVersion = "2.1"}};
    lpserver::HttpServer http_;
};

const ChildProcess::Env kChildEnv = {{"SDL_AUDIODRIVER", "dummy"}};

TEST(LifepathProgram, HeadlessFastRunEndsAfterItsPlayTime) {
    TempFolder data;
    LoopbackServer server;
    auto started = std::chrono::steady_clock::now();
    ChildProcess game(kGame,
                      {"--headless", "--fast", "--run-for", "20", "--data", data.path().string(), "--assets",
                       LIFEPATH_ASSETS_DIR, "--server", server.url()},
                      kChildEnv);
    ASSERT_EQ(game.Wait(120s), 0);
    // Twenty seconds of play in far less wall time.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    EXPECT_TRUE(fs::exists(data.path() / "lifepath.log"));
}

// The stand-in server program on a free port, its answers held back like a slow network's.
class ServerProgram {
 public:
    ServerProgram(const fs::path& db, int answerDelayMs)
        : process_(std::string(LIFEPATH_BINARY_DIR) + "/lifepath-server",
                   {"--port", "0", "--db", db.string(), "--init", "--answer-delay",
                    std::to_string(answerDelayMs)}) {
        auto line = process_.ReadLine(20s);
        int port = 0;
        if (line && sscanf(line->c_str(), "lifepath-server listening on http://127.0.0.1:%d/", &port) == 1)
            url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    ~ServerProgram() { Stop(); }
    const std::string& url() const { return url_; }
    // Ends it, so its store may be read.
    bool Stop() {
        process_.Signal(SIGTERM);
        return process_.Wait(20s) == 0;
    }

 private:
    ChildProcess process_;
    std::string url_;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Twenty seconds of fast play against a server whose every answer takes 250 ms of wall time play
// what twenty seconds of real play would: the boot connects, the loading ends and a guest is made
// on the server, run after run.
TEST(LifepathProgram, FastPlayKeepsPaceWithASlowServer) {
    TempFolder folder;
    const fs::path store = folder.path() / "server.sqlite";
    ServerProgram server(store, 250);
    ASSERT_FALSE(server.url().empty()) << "the server program did not start";
    constexpr int kRuns = 3;
    std::vector<std::string> guests;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path data = folder.path() / ("game" + std::to_string(run));
        ChildProcess game(kGame,
                          {"--headless", "--fast", "--run-for", "20", "--data", data.string(), "--assets",
                           LIFEPATH_ASSETS_DIR, "--server", server.url()},
                          kChildEnv);
        ASSERT_EQ(game.Wait(120s), 0);
        const std::string log = ReadFile(data / "lifepath.log");
        EXPECT_NE(log.find("TRUE CONNECT"), std::string::npos);
        EXPECT_NE(log.find("End Loading"), std::string::npos);
        // The log names the uid by its first characters only: it is the player's credential.
        static const std::regex kBoundUid(R"re(SetDataToMemory: \{.*?"uid":"([^"]{4})\.\.\.")re");
        std::smatch bound;
        ASSERT_TRUE(std::regex_search(log, bound, kBoundUid)) << "no guest was bound";
        guests.push_back(bound[1]);
    }
    ASSERT_TRUE(server.Stop());
    auto db = lpserver::Db::Open(store.string());
    EXPECT_EQ(db->QueryInt("SELECT count(*) FROM users"), kRuns);
    for (const std::string& start : guests)
        EXPECT_TRUE(db->QueryInt("SELECT 1 FROM users WHERE substr(uid, 1, 4) = ?", start)) << start;
}

TEST(LifepathProgram, CommandLine) {
    const struct {
        std::vector<std::string> args;
        int code;
    } rows[] = {
        {{"--help"}, 0},    {{"--bogus"}, 2},
        {{"--run-for"}, 2}, {{"--run-for", "soon"}, 2},
        {{"--fast"}, 2},    {{"--headless", "--screenshot", "x.bmp"}, 2},
    };
    for (const auto& row : rows) {
        ChildProcess game(kGame, row.args, kChildEnv);
        EXPECT_EQ(game.Wait(30s), row.code) << row.args[0];
    }
}

struct Bmp {
    std::int32_t width = 0, height = 0;
    bool valid = false;
    std::set<std::uint32_t> colours;  // of a 24-bit picture
};

Bmp ReadBmp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Bmp bmp;
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return bmp;
    auto u8 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    auto i32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 | u8(at + 3) << 24);
    };
    bmp.width = i32(18);
    bmp.height = std::abs(i32(22));
    bmp.valid = true;
    if ((u8(28) | u8(29) << 8) == 24) {
        const std::size_t offset = static_cast<std::size_t>(i32(10));
        const std::size_t stride = (static_cast<std::size_t>(bmp.width) * 3 + 3) & ~std::size_t{3};
        for (std::size_t at = offset; at + 3 <= bytes.size() && at < offset + stride * bmp.height; at += 3) {
            bmp.colours.insert(u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16);
        }
    }
    return bmp;
}

// The big-endian 32-bit number at a place of the file's bytes.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

TEST(LifepathProgram, WindowRunsUnderXvfbAndTakesAScreenshot) {
    PrivateXServer x;
    if (!x.problem().empty()) GTEST_SKIP() << x.problem();
    TempFolder data;
    LoopbackServer server;
    ChildProcess::Env env = kChildEnv;
    env.emplace_back("DISPLAY", x.display());
    // Sanitizer leak reports from the system's X and GL libraries are not the game's.
    env.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
    auto play = [&](const char* seconds, const fs::path& shot) {
        ChildProcess game(kGame,
                          {"--run-for", seconds, "--data", data.path().string(), "--assets",
                           LIFEPATH_ASSETS_DIR, "--server", server.url(), "--screenshot", shot.string()},
                          env);
        return game.Wait(120s);
    };

    const fs::path shot = data.path() / "screenshot.bmp";
    ASSERT_EQ(play("1", shot), 0);
    Bmp bmp = ReadBmp(shot);
    ASSERT_TRUE(bmp.valid) << shot;
    EXPECT_EQ(bmp.width, 540);
    EXPECT_EQ(bmp.height, 960);
    // Still in the boot scene: it drew its loading bar and texts, not just a cleared screen.
    EXPECT_GT(bmp.colours.size(), 3u);

    // A name ending in .png gives a PNG picture.
    const fs::path png = data.path() / "screenshot.png";
    ASSERT_EQ(play("0.5", png), 0);
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 24u) << png;
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 540u);
    EXPECT_EQ(BigEndian(bytes, 20), 960u);
}

}  // namespace
