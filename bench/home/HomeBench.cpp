// The home scene's fixed tick with every panel shell filled: the footer, the counters, the
// access overlays, the portrait and the life-end check all run each tick.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameComposition.h"
#include "bench/support/BenchWorld.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SurvivingServices.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

class HomeWorld : public lpbench::BenchWorld {
 public:
    HomeWorld() {
        RegisterGameScenes();
        // A panel's worth of rows in every shell.
        for (const std::string* name : HomePanelNames::kAll) {
            HomePanelRegistry::Register(*name, [](const HomePanelContext& context) {
                for (int i = 0; i < 12; ++i) {
                    lp::GameObject* row =
                        lp::GameObject::Create("Row" + std::to_string(i), context.shell.list.get());
                    row->AddComponent<lp::RectTransform>()->Place({0.5f, 1}, {1000, 160});
                    lp::GameObject::Create("Title", row)->AddComponent<lp::Text>("Row");
                }
            });
        }
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, "appearance_euroman");
        auto& assets = PlayerAssetManagement::Instance();
        assets.IsInitPlayerData = true;
        assets.PlayerMoney = 10000;
        assets.PlayerHealth = 100;
        Server::Instance().IsConnectToServer = true;

        lp::SceneManager::Register("Survivors", [] { BuildSurvivingServices(); });
        lp::SceneManager::LoadScene("Survivors");
        Ticks(2);
        lp::SceneManager::LoadScene("HomeScene");
        // Past the catch-up of the counters and the first access walk.
        Ticks(600);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(lp::Time::kFixedDelta);
    }

 private:
    lp::Engine engine_;
};

void BM_HomeSceneTick(benchmark::State& state) {
    HomeWorld world;
    for (auto _ : state) world.Ticks(1);
}

}  // namespace

BENCHMARK(BM_HomeSceneTick)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
