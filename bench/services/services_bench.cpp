// Speed of the services: preference store reads and writes (a protected write beside a plain
// SQLite upsert of the same shape), and HTTP round trips of the transport against the stand-in
// server on loopback, beside the curl program posting the same form.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/support/BenchWorld.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Sha256.h"
#include "platform/services/SqlitePrefsStore.h"
#include "platform/time/MainThread.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

extern char** environ;

namespace {

std::filesystem::path TempFolder(const std::string& name) {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("lp-bench-" + name + "-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

class TempFolderScope {
 public:
    explicit TempFolderScope(const std::string& name) : path(TempFolder(name)) {}
    ~TempFolderScope() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

void BM_PrefsGet(benchmark::State& state) {
    TempFolderScope dir("prefs-get");
    lp::SqlitePrefsStore store(dir.path / "prefs.db");
    for (int i = 0; i < 1000; ++i) store.SetString("key" + std::to_string(i), "value " + std::to_string(i));
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("key" + std::to_string(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString(keys[i++ % keys.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGet);

void BM_PrefsSet(benchmark::State& state) {
    TempFolderScope dir("prefs-set");
    lp::SqlitePrefsStore store(dir.path / "prefs.db");
    int i = 0;
    for (auto _ : state) {
        store.SetInt("key" + std::to_string(i % 1000), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSet);

// A test value of the string writes below.
const std::string kStringValue = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";

// The floor a store write can reach: one upsert of a row like the protected store's (a 64-digit
// hashed key, a kind, and an int or, with text=1, a text as long as the stored form of
// kStringValue) into a table of the same schema, WAL mode with synchronous=NORMAL, the statement
// prepared once.
void BM_RawSqliteUpsert(benchmark::State& state) {
    TempFolderScope dir("raw-upsert");
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    const std::string file = (dir.path / "raw.db").string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                     " value NOT NULL) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &upsert,
                           nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot set up the database");
        sqlite3_close(db);
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back(lp::Sha256Hex("key" + std::to_string(i)));
    const bool text = state.range(0) != 0;
    const std::string textValue(kStringValue.size() * 2, 'A');
    auto upsertAt = [&](int i) {
        const std::string& key = keys[static_cast<size_t>(i % 1000)];
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, text ? 0 : 1);
        if (text) {
            sqlite3_bind_text(upsert, 3, textValue.data(), static_cast<int>(textValue.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(upsert, 3, i);
        }
        const bool done = sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        return done;
    };
    // The keys exist already, as the game's mostly do: every write replaces one.
    for (int i = 0; i < 1000; ++i) upsertAt(i);
    int i = 0;
    for (auto _ : state) {
        if (!upsertAt(i++)) state.SkipWithError("the upsert failed");
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSqliteUpsert)->ArgName("text")->Arg(0)->Arg(1)->UseRealTime();

// One write through the protected store (hashed key, check entry) over the shipped SQLite store,
// each replacing an entry of the same type. The store's folder goes after the world has let go of
// the store.
class ProtectedStoreScope {
 public:
    explicit ProtectedStoreScope(bool strings) {
        lp::Services::SetPrefs(std::make_shared<lp::SqlitePrefsStore>(dir.path / "prefs.db"));
        for (int i = 0; i < 1000; ++i) keys.push_back("key" + std::to_string(i));
        for (const std::string& key : keys) {
            if (strings) {
                PlayerPrefsSafe::SetString(key, kStringValue);
            } else {
                PlayerPrefsSafe::SetInt(key, 0);
            }
        }
    }
    TempFolderScope dir{"protected"};
    lpbench::BenchWorld world;
    std::vector<std::string> keys;
};

void BM_ProtectedWriteInt(benchmark::State& state) {
    ProtectedStoreScope store(false);
    int i = 0;
    for (auto _ : state) {
        PlayerPrefsSafe::SetInt(store.keys[static_cast<size_t>(i % 1000)], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtectedWriteInt)->UseRealTime();

void BM_ProtectedWriteString(benchmark::State& state) {
    ProtectedStoreScope store(true);
    int i = 0;
    for (auto _ : state) {
        PlayerPrefsSafe::SetString(store.keys[static_cast<size_t>(i % 1000)], kStringValue);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtectedWriteString)->UseRealTime();

struct LoopbackServer {
    LoopbackServer() {
        lpserver::GameServer::Options options;
        options.dbPath = (dir.path / "server.db").string();
        options.createStore = true;
        game = std::make_unique<lpserver::GameServer>(options);
        http = std::make_unique<lpserver::HttpServer>(*game);
        http->Bind(0);
        http->ListenInBackground();
    }
    ~LoopbackServer() { http->Stop(); }
    TempFolderScope dir{"server"};
    std::unique_ptr<lpserver::GameServer> game;
    std::unique_ptr<lpserver::HttpServer> http;
};

// The game's transport: a request at a time, each answer taken on the main thread.
void BM_TransportRoundTrip(benchmark::State& state) {
    LoopbackServer server;
    lp::CurlHttpTransport transport;
    const std::string url = server.http->BaseUrl();
    const lp::Form form{{"method", "getAPIVersion"}};
    const int inFlight = static_cast<int>(state.range(0));
    auto batch = [&] {
        int answered = 0;
        bool failed = false;
        for (int i = 0; i < inFlight; ++i) {
            transport.Post(url, form, [&](lp::HttpResponse r) {
                ++answered;
                failed |= r.result != lp::HttpResult::Success;
            });
        }
        while (answered < inFlight) lp::MainThread::RunPosted();
        return !failed;
    };
    // Opens the connections first: the server's short listen backlog can drop some of several
    // simultaneous connects, which then wait a second for the retry.
    batch();
    for (auto _ : state) {
        if (!batch()) {
            state.SkipWithError("a request failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * inFlight);
}
BENCHMARK(BM_TransportRoundTrip)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The curl program, one process a request, as a shell loop would run it.
void BM_CurlProgramRoundTrip(benchmark::State& state) {
    LoopbackServer server;
    const std::string url = server.http->BaseUrl();
    std::string program = "curl", silent = "-s", output = "-o", sink = "/dev/null", data = "--data",
                form = "method=getAPIVersion", target = url;
    char* argv[] = {program.data(), silent.data(), output.data(), sink.data(),
                    data.data(),    form.data(),   target.data(), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("curl is not installed");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CurlProgramRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    lp::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
