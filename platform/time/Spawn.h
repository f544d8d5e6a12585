#pragma once
// Runs a task fire-and-forget: it starts at once, lives until it ends (scene loads do not stop
// it), and an exception escaping it is logged with its text instead of ending the program.

#include "platform/time/RoutineState.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Task.h"

namespace lp {

template <class T>
void Spawn(Task<T> task) {
    if (auto state = RoutineState::Launch(std::move(task), RoutineState::Owner::Spawned, nullptr);
        state && state->live()) {
        Scheduler::Current().Adopt(std::move(state));
    }
}

}  // namespace lp
