// Frame cost of a busy scene, headless: objects in a tree, live tweens, routines waiting on
// timers and fixed-tick components. Also reports play seconds simulated per wall second.
// The object count is the argument; the per-frame work must not grow with it. Then the cost of
// the UI draw walk and of one hit-test.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/BenchWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

namespace {

constexpr int kTweens = 300;
constexpr int kRoutines = 200;
constexpr int kFixedTickers = 500;
constexpr double kFrame = 1.0 / 60.0;

struct FixedTicker : lp::Component {
    float accumulated = 0;
    void FixedUpdate() override { accumulated += lp::Time::fixedDeltaTime(); }
};

struct Waiter : lp::Component {
    int wakes = 0;
    double period = 1;
    lp::Routine Loop() {
        while (true) {
            co_await lp::WaitForSeconds(period);
            ++wakes;
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

// Panels of 50 objects under one root each, like a UI of many small parts.
void BuildScene(int objects) {
    int made = 0, tweens = 0, routines = 0, tickers = 0;
    while (made < objects) {
        lp::GameObject* panel = lp::GameObject::Create("Panel" + std::to_string(made));
        ++made;
        for (int i = 0; i < 49 && made < objects; ++i, ++made) {
            lp::GameObject* part = lp::GameObject::Create("Part" + std::to_string(i), panel);
            if (tickers < kFixedTickers) {
                part->AddComponent<FixedTicker>();
                ++tickers;
            } else if (routines < kRoutines) {
                // Staggered periods, so a few routines wake in most frames.
                part->AddComponent<Waiter>()->period = 0.5 + 0.01 * routines;
                ++routines;
            } else if (tweens < kTweens) {
                lp::Tweens::Scale(part, 2.0f, 1e6f);
                ++tweens;
            }
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    BuildScene(static_cast<int>(state.range(0)));
    engine.Frame(kFrame);  // Start runs
    double played = 0;
    for (auto _ : state) {
        engine.Frame(kFrame);
        played += kFrame;
    }
    state.counters["play_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["live_tweens"] = static_cast<double>(engine.tweens().liveCount());
    state.counters["waiting"] = static_cast<double>(engine.scheduler().waitingCount());
    state.counters["fixed_list"] = static_cast<double>(engine.fixedTickListSize());
}
BENCHMARK(BM_EngineFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The draw walk and a hit-test of a UI of that many objects (what the front end does per frame
// and per touch): these follow the visible tree by nature, and keep what they found while
// nothing moves. Returns the canvas.
lp::GameObject* BuildUi(int objects) {
    lp::GameObject* canvas = lp::GameObject::Create("Canvas");
    canvas->AddComponent<lp::RectTransform>();
    canvas->AddComponent<lp::Canvas>();
    int made = 1;
    while (made < objects) {
        lp::GameObject* panel = lp::GameObject::Create("Panel", canvas);
        panel->AddComponent<lp::RectTransform>()->Stretch();
        ++made;
        for (int i = 0; i < 49 && made < objects; ++i, ++made) {
            lp::GameObject* part = lp::GameObject::Create("Part", panel);
            part->AddComponent<lp::RectTransform>()->Place(
                {0, 0}, {100, 60}, {20.0f * static_cast<float>(i), 30.0f * static_cast<float>(i)});
            if (i % 2 == 0) {
                part->AddComponent<lp::Image>();
            } else {
                part->AddComponent<lp::Text>("label");
            }
        }
    }
    return canvas;
}

void BM_UiDrawWalk(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    BuildUi(static_cast<int>(state.range(0)));
    engine.Frame(kFrame);
    std::vector<lp::DrawItem> items;
    for (auto _ : state) {
        lp::UiTree::Collect(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["drawn"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiDrawWalk)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The walk when one panel of 50 objects moves every frame (a tween, a drag): that panel's rects
// are worked out anew, the others' are kept, and the list is walked again.
void BM_UiDrawWalkOnePanelMoving(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    auto* moving = BuildUi(static_cast<int>(state.range(0)))->child(0)->GetComponent<lp::RectTransform>();
    engine.Frame(kFrame);
    std::vector<lp::DrawItem> items;
    float x = 0;
    for (auto _ : state) {
        x = x == 0 ? 1 : 0;
        moving->SetAnchoredPosition({x, 0});
        lp::UiTree::Collect(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["drawn"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiDrawWalkOnePanelMoving)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    lpbench::BenchWorld world;
    lp::Engine engine;
    BuildUi(static_cast<int>(state.range(0)));
    engine.Frame(kFrame);
    for (auto _ : state) benchmark::DoNotOptimize(engine.input().Raycast({540, 960}));
}
BENCHMARK(BM_UiHitTest)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
