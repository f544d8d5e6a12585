#pragma once
// Routines: timed loop bodies started on a host (a component, or the process host) that end
// with the host. A routine is a Task<void>; the handle stops it.

#include <memory>

#include "platform/time/Task.h"

namespace lp {

using Routine = Task<void>;

class RoutineState;

// Refers to a started routine; empty, finished and stopped handles are all safe to use.
class RoutineHandle {
 public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    // True while the routine has not finished nor been stopped.
    bool running() const;
    explicit operator bool() const { return running(); }
    void Stop();

 private:
    std::weak_ptr<RoutineState> state_;
};

// The surviving process-wide host: its routines live until they end, are stopped, or the
// engine shuts down; scene loads leave them alone.
class ProcessRoutines {
 public:
    static RoutineHandle Start(Routine routine);
    static void StopAll();
};

}  // namespace lp
