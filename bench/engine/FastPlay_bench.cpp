// Headless fast play against the stand-in server program: frames of 1/60 s as fast as the
// machine runs, each waiting for the requests in flight, with one request every 60 s of play.
// Reports play seconds per wall second, for answers as fast as loopback gives them and for
// answers the server holds back (the argument, in milliseconds).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/support/BenchWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/CurlHttpTransport.h"
#include "platform/services/Services.h"
#include "platform/time/Awaitables.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kRequestEvery = 60.0;
constexpr auto kLongestRequest = std::chrono::seconds(4);

// The server program from the same build, on a free port with its store in a fresh folder.
class ServerProgram {
 public:
    explicit ServerProgram(int answerDelayMs) {
        const fs::path self = fs::read_symlink("/proc/self/exe");
        const std::string program = (self.parent_path().parent_path() / "lifepath-server").string();
        folder_ = fs::temp_directory_path() / ("lp-bench-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        std::vector<std::string> args = {program,
                                         "--port",
                                         "0",
                                         "--db",
                                         (folder_ / "server.sqlite").string(),
                                         "--init",
                                         "--answer-delay",
                                         std::to_string(answerDelayMs)};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(out[0]);
            return;
        }
        // Its first line names the port.
        std::string line;
        pollfd fd{out[0], POLLIN, 0};
        char c = 0;
        while (line.find('\n') == std::string::npos && poll(&fd, 1, 20000) > 0 && read(out[0], &c, 1) == 1)
            line.push_back(c);
        close(out[0]);
        int port = 0;
        if (sscanf(line.c_str(), "lifepath-server listening on http://127.0.0.1:%d/", &port) == 1)
            url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    ~ServerProgram() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const std::string& url() const { return url_; }

 private:
    pid_t pid_ = -1;
    fs::path folder_;
    std::string url_;
};

// Asks the server something once a minute of play, as the game's timers do.
struct MinuteRequester : lp::Component {
    std::string url;
    int answered = 0;
    lp::Routine Loop() {
        while (true) {
            lp::Services::Http().Post(url, lp::Form{{"method", "getAPIVersion"}},
                                      [this](lp::HttpResponse response) {
                                          if (response.result == lp::HttpResult::Success) ++answered;
                                      });
            co_await lp::WaitForSeconds(kRequestEvery);
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

void BM_FastPlayAgainstTheServerProgram(benchmark::State& state) {
    lpbench::BenchWorld world;
    ServerProgram server(static_cast<int>(state.range(0)));
    if (server.url().empty()) {
        state.SkipWithError("the server program did not start");
        return;
    }
    auto transport = std::make_shared<lp::CurlHttpTransport>();
    lp::Services::SetHttp(transport);
    double played = 0;
    int answered = 0;
    {
        lp::Engine engine;
        auto* requester = lp::GameObject::Create("Requester")->AddComponent<MinuteRequester>();
        requester->url = server.url();
        // One iteration is one minute of play: one request and its answer, then the frames.
        for (auto _ : state) {
            for (int frame = 0; frame < static_cast<int>(kRequestEvery / kFrame); ++frame) {
                transport->WaitUntilIdle(std::chrono::steady_clock::now() + kLongestRequest);
                engine.Frame(kFrame);
            }
            played += kRequestEvery;
        }
        answered = requester->answered;
    }
    state.counters["play_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["answered"] = answered;
}
BENCHMARK(BM_FastPlayAgainstTheServerProgram)->Arg(0)->Arg(250)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
