// lifepath-server: the stand-in game server on loopback, its state in one SQLite file.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "server/GameServer.h"
#include "server/HttpServer.h"
#include "server/RequestForm.h"
#include "server/ServerSideOperations.h"

namespace {

constexpr const char* kUsage =
    "usage: lifepath-server --port N --db FILE [--init] [--assets DIR] [--answer-delay MS]\n"
    "       lifepath-server --db FILE --grant UID,MONEY,DIAMONDS\n"
    "  --port N      port on 127.0.0.1 to listen on (0: any free one, printed on start)\n"
    "  --db FILE     SQLite file that keeps the server's state\n"
    "  --init        make FILE a new store when it is missing or empty (without it such a\n"
    "                file is refused: a new store knows no player, and every game that\n"
    "                connects would wipe its own progress)\n"
    "  --assets DIR  catalogue data (default: the assets folder next to this program)\n"
    "  --answer-delay MS\n"
    "                hold every answer that many milliseconds, as a slow network would\n"
    "  --grant G     book a grant of money and diamonds for the player with that uid (the\n"
    "                game applies it at its next fetch) and exit\n"
    "  --help        this text\n";

std::filesystem::path DefaultAssetsDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

int Usage(const std::string& problem) {
    std::cerr << "lifepath-server: " << problem << "\n" << kUsage;
    return 2;
}

// The file is left as it is: a fresh store would make the game wipe the player's progress.
int StoreRefused(const std::exception& e) {
    std::cerr << "lifepath-server: " << e.what() << "\n";
    if (dynamic_cast<const lpserver::EmptyStoreError*>(&e))
        std::cerr << "lifepath-server: refusing to start on a new store; give --init to create one\n";
    return 1;
}

// Books one grant on the store and exits; a running server shares the file.
int Grant(const lpserver::GameServer::Options& options, const std::string& grant) {
    auto firstComma = grant.find(',');
    auto secondComma = firstComma == std::string::npos ? firstComma : grant.find(',', firstComma + 1);
    if (secondComma == std::string::npos) return Usage("--grant needs UID,MONEY,DIAMONDS");
    std::string uid = grant.substr(0, firstComma);
    auto money = lpserver::ParseInt(grant.substr(firstComma + 1, secondComma - firstComma - 1));
    auto diamonds = lpserver::ParseInt(grant.substr(secondComma + 1));
    if (uid.empty() || !money || !diamonds) return Usage("--grant needs UID,MONEY,DIAMONDS");
    try {
        lpserver::GameServer game(options);
        auto id = lpserver::BookServerOperationForUid(game.db(), uid, *money, *diamonds);
        if (!id) {
            std::cerr << "lifepath-server: no player has that uid\n";
            return 1;
        }
        std::cout << "booked server-side operation " << *id << "\n";
        return 0;
    } catch (const std::exception& e) {
        return StoreRefused(e);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> port;
    std::optional<std::string> grant;
    std::chrono::milliseconds answerDelay{0};
    lpserver::GameServer::Options options;
    options.dbPath.clear();
    options.assetsDir = DefaultAssetsDir();

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--init") {
            options.createStore = true;
            continue;
        }
        if (arg != "--port" && arg != "--db" && arg != "--assets" && arg != "--grant" &&
            arg != "--answer-delay")
            return Usage("unknown option " + arg);
        if (i + 1 >= argc) return Usage(arg + " needs a value");
        std::string value = argv[++i];
        if (arg == "--port") {
            auto number = lpserver::ParseInt(value);
            if (!number || *number < 0 || *number > 65535) return Usage("bad port " + value);
            port = static_cast<int>(*number);
        } else if (arg == "--db") {
            options.dbPath = value;
        } else if (arg == "--grant") {
            grant = value;
        } else if (arg == "--answer-delay") {
            auto ms = lpserver::ParseInt(value);
            // Up to a minute: beyond the game's 3-second limit every request fails anyway.
            if (!ms || *ms < 0 || *ms > 60000) return Usage("bad answer delay " + value);
            answerDelay = std::chrono::milliseconds(*ms);
        } else {
            options.assetsDir = value;
        }
    }
    if (options.dbPath.empty()) return Usage("--db is required");
    if (grant) return Grant(options, *grant);
    if (!port) return Usage("--port is required");

    // Signals go to one watching thread, which stops the server so the store closes cleanly.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A client that hangs up before its answer is written must not end the server.
    signal(SIGPIPE, SIG_IGN);

    std::optional<lpserver::GameServer> game;
    try {
        game.emplace(options);
    } catch (const std::exception& e) {
        return StoreRefused(e);
    }

    lpserver::HttpServer http(*game);
    http.SetAnswerDelay(answerDelay);
    if (http.Bind(*port) < 0) {
        std::cerr << "lifepath-server: cannot listen on 127.0.0.1:" << *port << "\n";
        return 1;
    }
    std::cout << "lifepath-server listening on " << http.BaseUrl() << std::endl;

    std::atomic<bool> ended{false};
    std::thread watcher([&http, &ended, signals] {
        int received = 0;
        sigwait(&signals, &received);
        // A stop reaches only a server already listening, and a signal can come first (on a
        // loaded machine, right after the line above): ask again until the listen has ended.
        while (!ended) {
            http.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    http.Listen();
    ended = true;
    // Wakes the watcher when the server ended by itself.
    pthread_kill(watcher.native_handle(), SIGTERM);
    watcher.join();
    return 0;
}
