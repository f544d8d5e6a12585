// Cost of one whole window frame of the home scene as the desktop front end runs it: the engine
// frame, then clearing the target and drawing the UI with SDL's software renderer into an
// offscreen surface of the window's size. The player is a guest of the in-process stand-in
// server, so the scene shows what a player sees once loaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/GameComposition.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/services/Assets.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "story/HomeScene.h"

namespace {

// The desktop window's drawable size.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60;

std::filesystem::path TempFolder() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() /
               ("lp-bench-frame-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

class HomeWorld {
 public:
    HomeWorld() : dir_(TempFolder()) {
        lp::Log::SetStderr(false);
        ConnectFeatures();
        lp::Assets::SetRoot(lp::Assets::Locate());
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        auto localization = std::make_shared<lp::LocalizationService>();
        localization->LoadTables(lp::Assets::Root() / "strings");
        lp::Services::SetLocalization(localization);
        lpserver::GameServer::Options options;
        options.dbPath = (dir_ / "server.db").string();
        options.assetsDir = lp::Assets::Root();
        server_ = std::make_unique<lpserver::GameServer>(options);
        lp::Services::SetHttp(std::make_shared<lpserver::InProcessTransport>(*server_));
        HttpClient::SetServerPath("http://in-process.bench/");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);

        auto& assets = PlayerAssetManagement::Instance();
        assets.PlayerMoney = 10000;
        assets.PlayerHealth = 100;
        lp::Spawn(Player::Instance().CreateGuest());
        Frames(10);

        RegisterHomeScene();
        lp::SceneManager::LoadScene("HomeScene");
        // Long enough for the loading cover to go and the first answers to arrive.
        Frames(180);
    }
    ~HomeWorld() {
        HttpClient::ResetServerPath();
        lp::Services::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
    }
    lp::Engine& engine() { return engine_; }

 private:
    std::filesystem::path dir_;
    lp::Engine engine_{lp::Engine::Options{{kWidth, kHeight}}};
    std::unique_ptr<lpserver::GameServer> server_;
};

void BM_HomeSceneWindowFrame(benchmark::State& state) {
    HomeWorld world;
    lp::sdl::Offscreen target(kWidth, kHeight);
    lp::sdl::UiRenderer renderer(target.renderer(), lp::Assets::Root().string());
    auto frame = [&] {
        world.engine().Frame(kFrame);
        target.Clear({0, 0, 0, 255});
        renderer.Draw(kHeight);
        // The software renderer batches; a window would present here.
        benchmark::DoNotOptimize(target.Pixel(kWidth / 2, kHeight / 2));
    };
    frame();  // pictures and text textures made once
    for (auto _ : state) frame();
    if (const char* shot = std::getenv("LIFEPATH_BENCH_FRAME_BMP")) target.SaveBmp(shot);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HomeSceneWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
