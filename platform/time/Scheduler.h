#pragma once
// The wait queues of the routine phase: a timer queue ordered by play time, the next-frame and
// next-fixed-tick lists and the condition list. Work per frame follows the waits that are due,
// never the number of objects.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/time/RoutineState.h"

namespace lp {

class Scheduler {
 public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the running engine.
    static Scheduler& Current();
    static bool Exists();

    void AddTimer(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting, double seconds);
    void AddNextFrame(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting);
    void AddNextFixed(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting);
    void AddUntil(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting,
                  std::function<bool()> condition);

    // The routine phase of a frame at play time `now`.
    void RunFrame(double now, std::int64_t frame);
    // Right after the FixedUpdate calls of a tick.
    void RunFixed();

    // Keeps process routines and spawned tasks alive until they end.
    void Adopt(std::shared_ptr<RoutineState> state);
    void Release(RoutineState* state);
    void StopAll(RoutineState::Owner owner);
    std::size_t waitingCount() const;

 private:
    struct Wait {
        std::shared_ptr<RoutineState> root;
        std::coroutine_handle<> waiting;
        std::int64_t frame;  // when the wait began: a wait never ends in the frame it began
    };
    struct Timer {
        double due;
        std::uint64_t order;
        Wait wait;
        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    struct Until {
        Wait wait;
        std::function<bool()> condition;
    };

    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
    std::uint64_t timerOrder_ = 0;
    std::vector<Wait> nextFrame_;
    std::vector<Wait> nextFixed_;
    std::vector<Until> untils_;
    std::vector<std::shared_ptr<RoutineState>> adopted_;
    Scheduler* previous_ = nullptr;
};

}  // namespace lp
