// Speed of the services: preference store reads and writes, and HTTP round trips of the
// transport against the stand-in server on loopback, beside the curl program posting the same form.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Log.h"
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
