// The reward burst's cost: a frame (engine step and draw walk) of a scene with the burst canvas,
// with no icons in flight and with a burst of 60, started again each time the last one lands.
// A burst after the first takes every icon from the pool: "icons_made_later" must stay 0.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/BenchWorld.h"
#include "core/BasePool.h"
#include "core/BuyAnimationController.h"
#include "core/ControllerAnimationMoveElement.h"
#include "core/RewardBursts.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTree.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Spin, scatter, pause and flight, with a frame to spare.
constexpr int kFramesPerBurst = static_cast<int>((1.0 + 0.3 + 0.3 + 2.0) / kFrame) + 2;

void BM_FrameWithBurst(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    ControllerAnimationMoveElement* bursts = RewardBursts::Build();
    lp::GameObject* counter = lp::GameObject::Create("MoneyCounter", bursts->gameObject());
    counter->AddComponent<lp::RectTransform>()->Place({0.2f, 0.95f}, {200, 80});
    EndAnimationPosition* destination = RewardBursts::MarkDestination(counter);
    lp::GameObject* start = lp::GameObject::Create("Start", bursts->gameObject());
    start->AddComponent<lp::RectTransform>()->Place({0.5f, 0.3f}, {200, 80});
    engine.Frame(kFrame);

    const int icons = static_cast<int>(state.range(0));
    auto* pool = bursts->gameObject()->Find("MoneyPool")->GetComponent<MoneyPool>();
    bursts->MoneyAnimation(start, destination, icons);
    const int madeByFirst = pool->createdCount();
    std::vector<lp::DrawItem> items;
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerBurst) {
            frame = 0;
            state.PauseTiming();
            bursts->MoneyAnimation(start, destination, icons);
            state.ResumeTiming();
        }
        engine.Frame(kFrame);
        lp::UiTree::Collect(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["icons_made_later"] = static_cast<double>(pool->createdCount() - madeByFirst);
    state.counters["pool"] = static_cast<double>(pool->createdCount());
}
BENCHMARK(BM_FrameWithBurst)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
