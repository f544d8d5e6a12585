#pragma once
// What a routine or task can wait for: play-time seconds, the next frame, the next fixed tick,
// or a condition checked once a frame. A wait resumes in the routine phase of the first frame at
// or past its moment (a fixed-tick wait right after that tick's FixedUpdate calls).

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/time/Scheduler.h"
#include "platform/time/Task.h"

namespace lp {

namespace detail {
template <class P>
std::shared_ptr<RoutineState> RootOf(std::coroutine_handle<P> waiting) {
    RoutineState* root = waiting.promise().root;
    return root ? root->shared_from_this() : nullptr;
}
}  // namespace detail

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Scheduler::Current().AddTimer(detail::RootOf(waiting), waiting, seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Scheduler::Current().AddNextFrame(detail::RootOf(waiting), waiting);
    }
    void await_resume() const noexcept {}
};

struct NextFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Scheduler::Current().AddNextFixed(detail::RootOf(waiting), waiting);
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; else checked in each frame's routine phase.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        Scheduler::Current().AddUntil(detail::RootOf(waiting), waiting, std::move(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace lp
