/*
 * Checks when coroutines resume, when they end and what becomes of their frames. Routines belong
 * to a host component or to the process, while tasks and promises carry a value or an exception to
 * whoever awaits them. The bodies report through references to the test's variables, which must
 * therefore outlive the routine. Starting a routine runs it at once up to its first wait; after
 * that it moves on when the test runs frames or sets a promise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Awaitables.h"
#include "platform/time/MainThread.h"
#include "platform/time/Promise.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameObject;

struct Host : lp::Component {};

// Counts how many frames of it exist, so tests see frames freed with their host.
struct FrameGuard {
    std::shared_ptr<int> live;
    explicit FrameGuard(std::shared_ptr<int> l) : live(std::move(l)) { ++*live; }
    ~FrameGuard() { --*live; }
};

class Routines : public ::testing::Test {
 protected:
    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.1, false}};
    // Must stay below game: members are initialised in order of declaration, and Create needs a
    // live harness.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

lp::Routine WaitThenMark(double seconds, double& resumedAt) {
    co_await lp::WaitForSeconds(seconds);
    resumedAt = lp::Time::time();
}

TEST_F(Routines, WaitForSecondsResumesOnTheFirstFrameAtOrPastTheMoment) {
    struct Row {
        double wait;
        double frame;
        double resumedAt;
    };
    // A wait is rounded up to a frame boundary: 0.25 s in frames of 0.1 s ends at 0.3, 1.0 s in
    // frames of 0.3 s at 1.2, and 0 s still costs one frame.
    for (const Row& row : {Row{0.5, 0.1, 0.5}, Row{0.25, 0.1, 0.3}, Row{0, 0.1, 0.1}, Row{1.0, 0.3, 1.2}}) {
        lp::GameHarness local{lp::GameHarness::Options{{1080, 1920}, row.frame, false}};
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        double resumedAt = -1;
        h->StartRoutine(WaitThenMark(row.wait, resumedAt));
        local.Run(2.0);
        EXPECT_NEAR(resumedAt, row.resumedAt, 1e-6) << "wait " << row.wait << " in frames of " << row.frame;
    }
}

lp::Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await lp::NextFrame();
    log.push_back("frame");
    co_await lp::NextFixedUpdate();
    log.push_back(lp::Time::inFixedTimeStep() ? "fixed" : "not fixed");
    int polls = 0;
    // The condition is polled once at the co_await, so it needs two more polls to reach 3, which
    // the test's three further frames leave room for. polls lives in the coroutine's frame, so the
    // reference stays valid while suspended.
    co_await lp::WaitUntil([&polls] { return ++polls == 3; });
    log.push_back("until");
}

TEST_F(Routines, FrameFixedAndConditionWaits) {
    std::vector<std::string> log;
    host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // runs at once up to its first wait
    game.RunFrames(1);
    EXPECT_EQ(log.size(), 2u);
    game.RunFrames(1);
    EXPECT_EQ(log.back(), "fixed");
    game.RunFrames(3);
    EXPECT_EQ(log.back(), "until");
}

// Starts a routine from its Update on the first frame and notes the frame of each resumption.
struct StartsInUpdate : lp::Component {
    std::vector<std::int64_t> frames;
    bool started = false;
    lp::Routine Body() {
        co_await lp::NextFrame();
        frames.push_back(lp::Time::frameCount());
        co_await lp::WaitForSeconds(0);
        frames.push_back(lp::Time::frameCount());
        co_await lp::WaitUntil([] { return true; });
        frames.push_back(lp::Time::frameCount());
        int polls = 0;
        co_await lp::WaitUntil([&polls] { return ++polls > 1; });
        frames.push_back(lp::Time::frameCount());
    }
    void Update() override {
        // Update comes before the routine phase of the same frame, so a wait begun here could end
        // in frame 1 if the wait itself did not rule that out.
        if (!started) StartRoutine(Body());
        started = true;
    }
};

TEST_F(Routines, WaitsNeverEndInTheFrameTheyBegan) {
    auto* probe = GameObject::Create("Probe")->AddComponent<StartsInUpdate>();
    game.RunFrames(6);
    // Begun in frame 1: next frame 2, zero seconds 3, a condition already true goes on at once,
    // a condition false when awaited in frame 3 is polled again first in frame 4.
    EXPECT_EQ(probe->frames, (std::vector<std::int64_t>{2, 3, 3, 4}));
}

lp::Routine Forever(std::shared_ptr<int> frames, int& ticks) {
    // Lives in the coroutine's frame: the count rises when the body starts and falls when the
    // frame is destroyed, though the loop has no end.
    FrameGuard guard(frames);
    while (true) {
        co_await lp::WaitForSeconds(0.1);
        ++ticks;
    }
}

TEST_F(Routines, RoutinesEndWithTheirHostAndFreeTheirFrames) {
    auto frames = std::make_shared<int>(0);
    int ticks = 0;
    host->StartRoutine(Forever(frames, ticks));
    game.RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(*frames, 1);
    lp::Destroy(host->gameObject());
    game.RunFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(*frames, 0);
}

TEST_F(Routines, DeactivatingTheHostObjectEndsRoutinesDisablingTheComponentDoesNot) {
    int ticks = 0;
    auto frames = std::make_shared<int>(0);
    host->StartRoutine(Forever(frames, ticks));
    game.RunFrames(1);
    host->SetEnabled(false);
    game.RunFrames(1);
    EXPECT_EQ(ticks, 2);
    host->gameObject()->SetActive(false);
    // No frame has run in between: deactivating the object frees the coroutine at once. Activating
    // it again does not bring the routine back, so ticks stays at 2.
    EXPECT_EQ(*frames, 0);
    EXPECT_FALSE(host->StartRoutine(Forever(frames, ticks)).running());
    host->gameObject()->SetActive(true);
    game.RunFrames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, StopByHandleFromOutsideAndInside) {
    auto frames = std::make_shared<int>(0);
    int ticks = 0;
    lp::RoutineHandle handle = host->StartRoutine(Forever(frames, ticks));
    game.RunFrames(2);
    host->StopRoutine(handle);
    EXPECT_FALSE(handle.running());
    EXPECT_EQ(*frames, 0);
    host->StopRoutine(handle);               // stopped already
    host->StopRoutine(lp::RoutineHandle{});  // empty
    game.RunFrames(2);
    EXPECT_EQ(ticks, 2);

    // A routine that stops itself goes no further.
    auto self = std::make_shared<lp::RoutineHandle>();
    // The lambda below captures nothing and takes its state as parameters. A coroutine keeps its
    // parameters but not the lambda object, which is gone after the statement, so captures would
    // dangle.
    int after = 0;
    *self = host->StartRoutine([](std::shared_ptr<lp::RoutineHandle> me, int& afterStop) -> lp::Routine {
        // StartRoutine runs the body up to here before its handle is stored in *me, so Stop has to
        // come after this wait.
        co_await lp::NextFrame();
        me->Stop();
        ++afterStop;  // the body goes on to its next wait, then never resumes
        co_await lp::NextFrame();
        ++afterStop;
    }(self, after));
    game.RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self->running());
}

lp::Task<int> Add(int a, int b) {
    co_await lp::NextFrame();
    co_return a + b;
}

lp::Task<int> Fails() {
    co_await lp::NextFrame();
    throw std::runtime_error("no answer");
}

lp::Routine UsesTasks(int& sum, std::string& caught) {
    sum = co_await Add(2, 3);
    try {
        // Fails throws a frame later, and the exception surfaces at this co_await like an ordinary
        // throw.
        co_await Fails();
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

TEST_F(Routines, TasksHandBackValuesAndExceptions) {
    int sum = 0;
    std::string caught;
    host->StartRoutine(UsesTasks(sum, caught));
    game.RunFrames(3);
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(caught, "no answer");
}

TEST_F(Routines, SpawnedTaskExceptionIsLoggedWithItsText) {
    // Nobody awaits this task, so its exception has no caller to reach and goes to the log, once.
    lp::Spawn(Fails());
    game.RunFrames(2);
    EXPECT_EQ(game.CountLog(lp::LogType::Exception, "no answer"), 1);
}

// co_await binds tighter than *, so the awaited value is doubled: 21 gives 42. The promise is
// taken by value and copies share one state, which is how the test's Set reaches this one.
lp::Task<int> AwaitPromise(lp::Promise<int> promise) { co_return co_await promise * 2; }

lp::Routine StoreResult(lp::Task<int> task, int& out) { out = co_await std::move(task); }

TEST_F(Routines, PromiseBridgesACallbackAndSkipsStoppedWaiters) {
    lp::Promise<int> promise;
    int result = 0;
    host->StartRoutine(StoreResult(AwaitPromise(promise), result));
    game.RunFrames(1);
    // Set resumes the waiter before it returns: no frame runs between this call and the check.
    promise.Set(21);
    EXPECT_EQ(result, 42);
    promise.Set(5);  // the first value wins
    EXPECT_EQ(result, 42);

    lp::Promise<int> late;
    int untouched = 0;
    lp::RoutineHandle handle = host->StartRoutine(StoreResult(late.AsTask(), untouched));
    // The routine has ended, so the Set below has to pass its waiter over and not resume it.
    handle.Stop();
    late.Set(1);
    EXPECT_EQ(untouched, 0);

    lp::Promise<int> early;
    // Set before anyone awaits it: the value is handed on during StartRoutine, with no frame
    // needed.
    early.Set(4);
    int ready = 0;
    host->StartRoutine(StoreResult(AwaitPromise(early), ready));
    EXPECT_EQ(ready, 8);
}

TEST_F(Routines, ProcessRoutinesSurviveSceneLoads) {
    lp::SceneManager::Register("S", [] { GameObject::Create("X"); });
    int ticks = 0;
    auto frames = std::make_shared<int>(0);
    lp::ProcessRoutines::Start(Forever(frames, ticks));
    int hostTicks = 0;
    host->StartRoutine(Forever(frames, hostTicks));
    game.RunFrames(1);
    // Loading takes one more frame for both routines: 1 + 1 + 3 = 5 ticks for the process routine,
    // and 1 + 1 = 2 for the host's, which ends with its scene.
    game.LoadScene("S");
    game.RunFrames(3);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(hostTicks, 2);
    EXPECT_EQ(*frames, 1);
}

TEST_F(Routines, DelayedCallsAndRepeats) {
    int once = 0, repeated = 0;
    host->InvokeAfter(0.3, [&] { ++once; });
    lp::RoutineHandle repeat = host->InvokeRepeating(0.2, 0.5, [&] { ++repeated; });
    game.Run(1.25);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // 0.2, 0.7, 1.2
    repeat.Stop();
    // Without the Stop, the call due at 1.7 would fall in this second.
    game.Run(1.0);
    EXPECT_EQ(repeated, 3);
}

TEST_F(Routines, PostedCallsRunAtTheNextFrameFromAnyThread) {
    int ran = 0;
    std::thread worker([&ran] { lp::MainThread::Post([&ran] { ++ran; }); });
    // After the join the call is surely queued, and the worker can no longer race with the reads
    // of ran.
    worker.join();
    EXPECT_EQ(ran, 0);
    game.RunFrames(1);
    EXPECT_EQ(ran, 1);
}

}  // namespace
