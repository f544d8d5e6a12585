// Cost of one whole window frame of the home scene as the desktop front end runs it: the engine
// frame, then the UI drawn whole with SDL's software renderer into an offscreen surface of the
// window's size (from the renderer's layer of unchanged items, and item by item); and of a frame
// at rest, which draws only when something drawn changed. The player is a
// resumed one of the in-process stand-in server, past the first-steps tutorial, so the scene is the home
// screen a player comes back to and stays on (a new guest's tutorial would take the frames into its thought
// scenes).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/sdl/Offscreen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/services/Assets.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

// The desktop window's drawable size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct HomeFrame {
    HomeFrame() : game(Options()) {}

    static lp::GameHarness::Options Options() {
        lp::GameHarness::Options options = lp::GameHarness::Quiet(1.0 / 60);
        options.screenSize = {kWidth, kHeight};
        return options;
    }
    bool Start() {
        lp::testing::ResumedPlayer player;
        player.appearance = "appearance_euroman";
        return !lp::testing::StartResumedPlayer(game, player).empty();
    }

    lp::GameHarness game;
    lp::sdl::Offscreen target{kWidth, kHeight};
    lp::sdl::UiRenderer renderer{target.renderer(), lp::Assets::Root().string()};
};

// A frame that must draw: the whole window drawn anew (as after the window was uncovered), the
// unchanged items copied in from the renderer's layer.
void BM_HomeSceneWindowFrame(benchmark::State& state) {
    HomeFrame home;
    if (!home.Start()) return state.SkipWithError("the home scene did not come");
    auto frame = [&] {
        home.game.RunFrames(1);
        home.renderer.Invalidate();
        home.renderer.DrawChanged(kHeight);
        // The software renderer batches; a window would present here.
        benchmark::DoNotOptimize(home.target.Pixel(kWidth / 2, kHeight / 2));
    };
    frame();  // pictures and text textures made once
    for (auto _ : state) frame();
    // A look at what was measured: LIFEPATH_BENCH_FRAME_BMP=home.bmp bench_frame
    if (const char* shot = std::getenv("LIFEPATH_BENCH_FRAME_BMP")) home.target.SaveBmp(shot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeSceneWindowFrame)->Unit(benchmark::kMicrosecond);

// Every item drawn, as in the first frame of a scene, before the renderer keeps the unchanged
// ones in its layer.
void BM_HomeSceneEveryItemDrawn(benchmark::State& state) {
    HomeFrame home;
    if (!home.Start()) return state.SkipWithError("the home scene did not come");
    auto frame = [&] {
        home.game.RunFrames(1);
        home.target.Clear({0, 0, 0, 255});
        home.renderer.Draw(kHeight);
        benchmark::DoNotOptimize(home.target.Pixel(kWidth / 2, kHeight / 2));
    };
    frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeSceneEveryItemDrawn)->Unit(benchmark::kMicrosecond);

// A frame as the window runs it at rest: the engine frame, then a draw only when something
// drawn changed (the counters' once-a-second texts), so most frames draw nothing.
void BM_HomeSceneFrameAtRest(benchmark::State& state) {
    HomeFrame home;
    if (!home.Start()) return state.SkipWithError("the home scene did not come");
    home.game.RunFrames(1);
    home.renderer.DrawChanged(kHeight);
    std::int64_t drawn = 0;
    for (auto _ : state) {
        home.game.RunFrames(1);
        drawn += home.renderer.DrawChanged(kHeight);
    }
    state.counters["drawn"] =
        benchmark::Counter(static_cast<double>(drawn) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeSceneFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
