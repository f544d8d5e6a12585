// Cost of one whole window frame of the home scene as the desktop front end runs it: the engine
// frame, then clearing the target and drawing the UI with SDL's software renderer into an
// offscreen surface of the window's size. The player is a guest of the in-process stand-in
// server with the boot's surviving services, so the scene shows what a player sees once loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/GameComposition.h"
#include "bench/support/GuestWorld.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SurvivingServices.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/services/Assets.h"
#include "player/PlayerConst.h"

namespace {

// The desktop window's drawable size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60;

void BM_HomeSceneWindowFrame(benchmark::State& state) {
    lpbench::GuestWorld world("frame", lpbench::GuestWorld::Store::Memory,
                              lp::Engine::Options{{kWidth, kHeight}});
    RegisterGameScenes();
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
    lp::SceneManager::Register("Survivors", [] { BuildSurvivingServices(); });
    lp::SceneManager::LoadScene("Survivors");
    world.Frames(2, kFrame);
    lp::SceneManager::LoadScene("HomeScene");
    // Long enough for the loading cover to go and the first answers to arrive.
    world.Frames(180, kFrame);

    lp::sdl::Offscreen target(kWidth, kHeight);
    lp::sdl::UiRenderer renderer(target.renderer(), lp::Assets::Root().string());
    auto frame = [&] {
        world.Frames(1, kFrame);
        target.Clear({0, 0, 0, 255});
        renderer.Draw(kHeight);
        // The software renderer batches; a window would present here.
        benchmark::DoNotOptimize(target.Pixel(kWidth / 2, kHeight / 2));
    };
    frame();  // pictures and text textures made once
    for (auto _ : state) frame();
    // A look at what was measured: LIFEPATH_BENCH_FRAME_BMP=home.bmp bench_frame
    if (const char* shot = std::getenv("LIFEPATH_BENCH_FRAME_BMP")) target.SaveBmp(shot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeSceneWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
