#pragma once
// The root of one running chain of coroutines (a routine, a spawned task): owns the outermost
// frame, knows its host, and is the only way a waiting coroutine of the chain is resumed, so a
// stopped chain never runs again. Frames are freed as soon as the chain is not executing.

#include <coroutine>
#include <memory>
#include <string>

#include "platform/time/Task.h"

namespace lp {

class Component;

class RoutineState : public std::enable_shared_from_this<RoutineState> {
 public:
    // Who keeps the chain: a component, or the engine (process routines and spawned tasks).
    enum class Owner { Component, Process, Spawned };

    RoutineState(std::coroutine_handle<> root, PromiseBase& rootPromise, Owner owner, Component* host);
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    // Takes the task's frame and runs it up to its first wait; the owner keeps the state.
    template <class T>
    static std::shared_ptr<RoutineState> Launch(Task<T> task, Owner owner, Component* host) {
        auto handle = task.Release();
        if (!handle) return nullptr;
        auto state = std::make_shared<RoutineState>(handle, handle.promise(), owner, host);
        state->Begin();
        return state;
    }

    // Resumes a suspended coroutine of this chain, unless the chain was stopped.
    void Resume(std::coroutine_handle<> waiting);
    // Stops the chain: no more resumptions; frames freed now, or when the chain next suspends.
    void Stop();

    bool finished() const { return finished_; }
    bool stopped() const { return stopped_; }
    bool live() const { return !finished_ && !stopped_; }
    Owner owner() const { return owner_; }
    Component* host() const { return host_; }

 private:
    void Begin();
    void AfterRun();
    void FreeFrames();
    void Detach();  // drops the owner's reference

    std::coroutine_handle<> root_;
    PromiseBase* rootPromise_;
    Owner owner_;
    Component* host_;
    bool running_ = false;
    bool finished_ = false;
    bool stopped_ = false;
};

}  // namespace lp
