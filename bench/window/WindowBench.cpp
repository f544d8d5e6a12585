// The game's real window under a private X server, for a fixed wall time in each of three
// states: (a) the home screen left alone, (b) the home screen with a sheet opened and closed
// every second, (c) the father's first dialogue typing. Prints the CPU time this process spent
// per wall second (goals: (a) at most 5% of one core, (b) and (c) at most 40%), the frames run
// and drawn, the X server's own CPU beside it, and the machine's load.
//   LIFEPATH_BENCH_WINDOW_SECONDS=20   the wall time measured in each state (after 2 s of warm-up)
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/HomePanels.h"
#include "core/SliderPanel.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/Assets.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/ResumedPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kWarmUpSeconds = 2;
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const std::string kSheetButton = "HomeCanvas/Footer/scene_education";
const std::string kSheet = "HomePanels/EducationPanel";

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Another process's user and system time, from /proc; 0 when it cannot be read.
double OtherCpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string Load() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

struct Figures {
    double wall = 0, cpu = 0, xCpu = 0;
    std::uint64_t frames = 0, presented = 0;
};

// The game's own window loop on the harness's engine for `seconds` of wall time after the
// warm-up; `each` runs after every frame with the seconds measured so far.
Figures RunWindow(lp::GameHarness& game, pid_t xServer, double seconds,
                  const std::function<void(double)>& each = {}) {
    lp::sdl::Window window({kWidth, kHeight, "lifepath"});
    lp::sdl::UiRenderer renderer(window.renderer(), lp::Assets::Root().string());
    auto run = [&](double length, bool measured) {
        const auto start = Clock::now();
        return lp::sdl::RunWindowLoop(game.engine(), window, renderer, [&] {
            const double at = std::chrono::duration<double>(Clock::now() - start).count();
            if (measured && each) each(at);
            return at >= length;
        });
    };
    run(kWarmUpSeconds, false);  // pictures and texts made, the first answers in
    Figures figures;
    const double cpu = ProcessCpuSeconds(), xCpu = OtherCpuSeconds(xServer);
    const auto start = Clock::now();
    const lp::sdl::WindowLoopCounts counts = run(seconds, true);
    figures.wall = std::chrono::duration<double>(Clock::now() - start).count();
    figures.cpu = ProcessCpuSeconds() - cpu;
    figures.xCpu = OtherCpuSeconds(xServer) - xCpu;
    figures.frames = counts.frames;
    figures.presented = counts.presented;
    return figures;
}

void Report(const char* state, const Figures& f, double goal, const std::string& note = {}) {
    const double share = f.cpu / f.wall;
    std::printf("%-44s %5.1f%% of a core (goal <= %.0f%%: %s)  frames %llu, drawn %llu  X server %.1f%%%s\n",
                state, share * 100, goal * 100, share <= goal ? "met" : "MISSED",
                static_cast<unsigned long long>(f.frames), static_cast<unsigned long long>(f.presented),
                f.xCpu / f.wall * 100, note.c_str());
}

lp::GameHarness::Options Quiet() {
    lp::GameHarness::Options options = lp::GameHarness::Quiet(1.0 / 60);
    options.screenSize = {kWidth, kHeight};
    return options;
}

}  // namespace

int main() {
    double seconds = 20;
    if (const char* text = std::getenv("LIFEPATH_BENCH_WINDOW_SECONDS")) seconds = std::atof(text);
    lp::testing::PrivateXServer x;
    if (!x.problem().empty()) {
        std::fprintf(stderr, "bench_window: %s\n", x.problem().c_str());
        return 1;
    }
    setenv("DISPLAY", x.display().c_str(), 1);
    std::printf("bench_window: %.0f s a state in a %dx%d window on %s; load %s\n", seconds, kWidth, kHeight,
                x.display().c_str(), Load().c_str());

    {
        lp::GameHarness game(Quiet());
        if (lp::testing::StartResumedPlayer(game, {}).empty()) return 1;
        Report("(a) the home screen at rest", RunWindow(game, x.pid(), seconds), 0.05);

        int opened = 0;
        int last = -1;
        const Figures sheet = RunWindow(game, x.pid(), seconds, [&](double at) {
            const int second = static_cast<int>(at);
            if (second == last) return;
            last = second;
            lp::GameObject* panel = game.Find(kSheet);
            auto* slider = panel ? panel->GetComponentInChildren<SliderPanel>(true) : nullptr;
            if (slider && slider->IsOpen()) {
                slider->ClosePanel();
                return;
            }
            lp::Vector2 at2;
            if (!game.ScreenCentre(kSheetButton, at2)) return;
            game.engine().input().PointerDown(at2);
            game.engine().input().PointerUp(at2);
            ++opened;
        });
        const bool opens = game.Exists(kSheet);
        Report("(b) the home screen, a sheet opening and closing", sheet, 0.40,
               "  (opened " + std::to_string(opened) + " times" + (opens ? "" : ", NO SHEET") + ")");
    }
    {
        lp::GameHarness game(Quiet());
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.BootGame(options);
        if (!game.RunUntilScene("DialogueWithTheFather_1", 10)) {
            std::fprintf(stderr, "bench_window: the first dialogue did not come\n");
            return 1;
        }
        Report("(c) the first dialogue typing", RunWindow(game, x.pid(), seconds), 0.40);
    }
    std::printf("load after: %s\n", Load().c_str());
    return 0;
}
