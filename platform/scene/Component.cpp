/*
 * Keeps a behaviour's enabled flag and its running routines, and passes changes of state on to the
 * engine. Delayed and repeating calls are small coroutines started through StartRoutine, so they
 * need a live, active host and end with it.
 */
#include "platform/scene/Component.h"

#include <utility>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/RoutineState.h"

namespace lp {

// Owner, lifecycle flags, tick slots and routines stay at their defaults, so a copy begins
// unattached, unlisted and not yet awoken.
Component::Component(const Component& other) : Object(other), role_(other.role_), enabled_(other.enabled_) {}

Component::~Component() { StopAllRoutines(); }

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneVersion::Bump();
    if (!alive() || !owner_ || !Engine::Exists()) return;
    if (enabled) {
        // A component that has not awoken is left alone here: the engine enables it after its
        // Awake.
        if (owner_->activeInHierarchy() && awoken_) Engine::Current().EnableComponent(*this);
    } else if (enabledCalled_) {
        Engine::Current().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!alive()) return {};
    if (!owner_->activeInHierarchy()) {
        Log::Warning("StartRoutine: \"" + owner_->name() + "\" is inactive; the routine does not start");
        return {};
    }
    auto state = RoutineState::Launch(std::move(routine), RoutineState::Owner::Component, this);
    // A routine that finishes without waiting is not stored and yields an empty handle.
    if (!state || !state->live()) return {};
    // The routine may have stopped its own host while running up to its first wait.
    if (!alive()) {
        state->Stop();
        return {};
    }
    routines_.push_back(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineHandle copy = handle;
    copy.Stop();
}

void Component::StopAllRoutines() {
    // The list is moved out first, so code run by Stop can change routines_ without disturbing
    // this loop.
    auto running = std::move(routines_);
    routines_.clear();
    for (auto& state : running) state->Stop();
}

namespace {
Routine CallAfter(double seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}

Routine CallRepeating(double firstDelay, double interval, std::function<void()> call) {
    co_await WaitForSeconds(firstDelay);
    // The interval is counted from the end of each call: delays of 2 and 5 give calls at about 2,
    // 7 and 12 seconds.
    while (true) {
        call();
        co_await WaitForSeconds(interval);
    }
}
}  // namespace

RoutineHandle Component::InvokeAfter(double seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)));
}

RoutineHandle Component::InvokeRepeating(double firstDelay, double interval, std::function<void()> call) {
    return StartRoutine(CallRepeating(firstDelay, interval, std::move(call)));
}

void Component::FixedUpdate() {
    // Reached when the type has no override. The flag makes the engine's Listen skip the component
    // on later activations, so the empty call costs one tick.
    noFixedUpdate_ = true;
    if (Engine::Exists()) Engine::Current().UnlistFixed(*this);
}

void Component::Update() {
    noUpdate_ = true;
    if (Engine::Exists()) Engine::Current().UnlistUpdate(*this);
}

}  // namespace lp
