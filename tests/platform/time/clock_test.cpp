/*
 * Steps a simulated game by frames of chosen length and checks the clock that game code sees.
 * Probe components note times or phase names while a frame runs, and the tests read the notes once
 * the frame has returned. Objects, clock and tweens are reached through static calls, so a harness
 * has to be alive before a probe is created. The closing test pins the order of phases inside one
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/time/Awaitables.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/support/GameHarness.h"

namespace {

struct FixedProbe : lp::Component {
    std::vector<double> times;
    std::vector<float> deltas;
    void FixedUpdate() override {
        times.push_back(lp::Time::time());
        deltas.push_back(lp::Time::deltaTime());
    }
};

class Clock : public ::testing::Test {
 protected:
    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.02, false}};
};

TEST_F(Clock, FixedTicksCatchUpWithTheirOwnTime) {
    auto* probe = lp::GameObject::Create("P")->AddComponent<FixedProbe>();
    // 0.1 s holds five ticks of 0.02 s, stamped 0.02 to 0.10: a tick sees its own moment, not the
    // frame's.
    game.Frame(0.1);
    ASSERT_EQ(probe->times.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(probe->times[i], 0.02 * static_cast<double>(i + 1), 1e-9);
        EXPECT_FLOAT_EQ(probe->deltas[i], 0.02f);
    }
    EXPECT_NEAR(lp::Time::time(), 0.1, 1e-9);
    game.Frame(0.01);
    game.Frame(0.01);
    EXPECT_EQ(probe->times.size(), 6u);  // two half steps make one tick
}

TEST_F(Clock, DeltaIsClampedScaledAndStoppedWhilePaused) {
    struct Row {
        double real;
        float scale;
        bool paused;
        double played;
    };
    for (const Row& row : {Row{0.05, 1, false, 0.05}, Row{5.0, 1, false, 1.0 / 3.0}, Row{0.1, 2, false, 0.2},
                           Row{0.1, 0, false, 0}, Row{0.1, 1, true, 0}}) {
        // A new harness starts the clock at zero, so time and deltaTime after one frame can both
        // equal played.
        lp::GameHarness local{lp::GameHarness::Options{{1080, 1920}, 0.02, false}};
        lp::Time::timeScale = row.scale;
        local.engine().SetPaused(row.paused);
        local.Frame(row.real);
        EXPECT_NEAR(lp::Time::time(), row.played, 1e-6) << row.real << " x" << row.scale;
        EXPECT_NEAR(lp::Time::deltaTime(), row.played, 1e-6);
        // Scale and pause leave this delta alone, yet the cut to a third of a second still
        // applies: 5.0 gives 0.333.
        EXPECT_NEAR(lp::Time::unscaledDeltaTime(), std::min(row.real, 1.0 / 3.0), 1e-6);
    }
}

TEST_F(Clock, LongFrameRunsAtMostAThirdOfASecondOfTicks) {
    auto* probe = lp::GameObject::Create("P")->AddComponent<FixedProbe>();
    // 10 s is cut to 0.333 s, and 0.333 / 0.02 = 16.67, which leaves 16 whole ticks.
    game.Frame(10.0);
    EXPECT_EQ(probe->times.size(), 16u);  // 0.333 s of 0.02 s ticks
}

// A longer fixed step: one tick each step of play, with the step as its delta, and a frame of
// any length still catches up to its own time; a step outside (0, 1] s keeps the usual one.
TEST_F(Clock, ALongerFixedStepTicksAtItsOwnPace) {
    struct Row {
        double step;
        double frame;
        int frames;
        std::size_t ticks;
        float delta;
    };
    // Ticks are play time over step: ten frames of 0.1 s make 1.0 s, and 1.0 / 0.25 = 4. Steps 0
    // and 2.0 are refused, so 0.02 is used and 0.1 / 0.02 = 5.
    for (const Row& row :
         {Row{0.25, 0.25, 8, 8, 0.25f}, Row{0.25, 0.1, 10, 4, 0.25f}, Row{0.125, 0.25, 4, 8, 0.125f},
          Row{0, 0.1, 1, 5, 0.02f}, Row{2.0, 0.1, 1, 5, 0.02f}}) {
        lp::GameHarness local{lp::GameHarness::Options{{1080, 1920}, row.frame, false, row.step}};
        auto* probe = lp::GameObject::Create("P")->AddComponent<FixedProbe>();
        local.RunFrames(row.frames);
        ASSERT_EQ(probe->times.size(), row.ticks) << row.step << " in frames of " << row.frame;
        EXPECT_FLOAT_EQ(lp::Time::fixedDeltaTime(), row.delta);
        for (std::size_t i = 0; i < probe->times.size(); ++i) {
            EXPECT_NEAR(probe->times[i], row.delta * static_cast<double>(i + 1), 1e-6) << row.step;
            EXPECT_FLOAT_EQ(probe->deltas[i], row.delta);
        }
    }
}

struct OrderProbe : lp::Component {
    std::vector<std::string>* order;
    explicit OrderProbe(std::vector<std::string>* o) : order(o) {}
    void FixedUpdate() override { order->push_back("fixed"); }
    void Update() override { order->push_back("update"); }
    void OnDestroy() override { order->push_back("destroyed"); }
};

// Runs until its host is destroyed. Its first wait comes before its first entry, so starting it
// notes nothing.
lp::Routine NoteEachFrame(std::vector<std::string>& order) {
    while (true) {
        co_await lp::NextFrame();
        order.push_back("routine");
    }
}

TEST_F(Clock, FrameStepsRunInTheirFixedOrder) {
    std::vector<std::string> order;
    auto* probe = lp::GameObject::Create("P")->AddComponent<OrderProbe>(&order);
    probe->StartRoutine(NoteEachFrame(order));
    lp::Tweens::Float(0, 1, 10, [&order](float) { order.push_back("tween"); });
    game.RunFrames(1);
    order.clear();
    lp::MainThread::Post([&order, probe] {
        order.push_back("posted");
        // A delay of 0 fires in the tween phase of this same frame, after the older tween has
        // stepped, so the OnDestroy entry comes last.
        lp::Tweens::DelayedCall(0, [probe] { lp::Destroy(probe->gameObject()); });
    });
    game.RunFrames(1);
    // A tween started earlier in the frame takes its step in this frame's tween phase.
    EXPECT_EQ(order,
              (std::vector<std::string>{"posted", "fixed", "update", "routine", "tween", "destroyed"}));
    order.clear();
    // The probe is gone and with it the fixed, update and routine entries; the 10 s tween has no
    // target and goes on.
    game.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"tween"}));
}

}  // namespace
