// The achievements' hot paths: one progress change (every money change runs one) with 18 stored
// categories and the 54 achievements of the built-in catalogue, aimed at under 100 us; and each
// achievements panel's rebuild, aimed at under 2 ms.
#include <benchmark/benchmark.h>

#include "bench/support/BenchWorld.h"
#include "core/HomePanelRegistry.h"
#include "core/HomePanels.h"
#include "goals/AchievementsCatalogueLoaders.h"
#include "goals/AchievementsDirectory.h"
#include "goals/AchievementsPanel.h"
#include "goals/AchievementsPanelBuilder.h"
#include "goals/CalculateProgressAchievements.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr int kCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20};

class AchievementsWorld : public lpbench::BenchWorld {
 public:
    AchievementsWorld() {
        InEnglish();
        LoadGetAllAchievements::LoadMockAllAchievements();
        AchievementsLoadACountStages::LoadMockACountStages();
        // Every category part way to its first threshold, so a change earns nothing.
        auto& calc = CalculateProgressAchievements::Instance();
        for (int category : kCategories) calc.AddProgress(calc.GetProgressToAchievements(category), 1);
    }
    lp::Engine engine;
};

void BM_AchievementProgressChange(benchmark::State& state) {
    AchievementsWorld world;
    auto& calc = CalculateProgressAchievements::Instance();
    double value = 1;
    for (auto _ : state) {
        // Below every first threshold: a stored change and a full check, no earning.
        value = value >= 40 ? 2 : value + 1;
        auto row = calc.GetProgressToAchievements(11);
        row.value = 1;
        calc.AddProgress(row, value);
    }
    state.counters["stored_categories"] =
        static_cast<double>(AchievementsDirectory::Instance().UserACategoryProgress.Count());
}

// The achievements shell on a canvas of its own, filled by its builder.
HomePanelShell BuildPanel() {
    lp::GameObject* canvas = lp::GameObject::Create("Canvas");
    canvas->AddComponent<lp::RectTransform>()->Stretch();
    HomePanelShell shell = MakeHomePanelShell(canvas, HomePanelNames::MainAchievementsPanel);
    HomePanelContext context;
    context.shell = shell;
    context.home.homePanels = canvas;
    BuildAchievementsPanel(context);
    return shell;
}

void BM_AchievementsPanelRender(benchmark::State& state) {
    AchievementsWorld world;
    const HomePanelShell shell = BuildPanel();
    shell.panel->SetActive(true);
    world.engine.Frame(lp::Time::kFixedDelta);
    auto* panel = shell.panel->GetComponent<AchievementsPanel>();
    for (auto _ : state) {
        panel->UpdatePanel();
        // The destroyed cards go at the end of the frame.
        world.engine.Frame(lp::Time::kFixedDelta);
    }
}

void BM_AchievementStagesRender(benchmark::State& state) {
    AchievementsWorld world;
    const HomePanelShell shell = BuildPanel();
    world.engine.Frame(lp::Time::kFixedDelta);
    auto* stages = shell.list->Find("AchievementsCategoryPanel")->GetComponent<AchievementsCategoryPanel>();
    for (auto _ : state) {
        stages->UpdateCategoryPanel();
        world.engine.Frame(lp::Time::kFixedDelta);
    }
}

}  // namespace

BENCHMARK(BM_AchievementProgressChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AchievementsPanelRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AchievementStagesRender)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
