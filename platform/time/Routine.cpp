/*
 * Starts process routines and reaches them through weak pointers, so a handle never keeps a
 * routine alive.
 */
#include "platform/time/Routine.h"

#include "platform/time/RoutineState.h"
#include "platform/time/Scheduler.h"

namespace lp {

bool RoutineHandle::running() const {
    auto state = state_.lock();
    return state && state->live();
}

void RoutineHandle::Stop() {
    if (auto state = state_.lock()) state->Stop();
}

RoutineHandle ProcessRoutines::Start(Routine routine) {
    auto state = RoutineState::Launch(std::move(routine), RoutineState::Owner::Process, nullptr);
    // Launch has already run the routine to its first wait; one that ended there needs no owner.
    if (!state || !state->live()) return {};
    Scheduler::Current().Adopt(state);
    return RoutineHandle(state);
}

void ProcessRoutines::StopAll() { Scheduler::Current().StopAll(RoutineState::Owner::Process); }

}  // namespace lp
