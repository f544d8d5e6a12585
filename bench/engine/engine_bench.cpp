// Frame cost of a busy scene, headless: objects in a tree, live tweens, routines waiting on
// timers and fixed-tick components. Also reports play seconds simulated per wall second.
// The object count is the argument; the per-frame work must not grow with it.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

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
  lp::Log::SetStderr(false);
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

}  // namespace

BENCHMARK_MAIN();
