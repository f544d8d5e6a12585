#pragma once
// A one-shot value set from a callback and awaited by a task: the bridge from callback APIs to
// coroutines. Copies share one state, so a callback can hold a copy while a task awaits another.
// Main thread only; the first Set wins. An awaiter whose routine was stopped is not resumed.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/time/Awaitables.h"
#include "platform/time/RoutineState.h"
#include "platform/time/Task.h"

namespace lp {

template <class T = void>
class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
    Promise() : state_(std::make_shared<State>()) {}

    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    void Set(U value) {
        if (state_->done) return;
        state_->value.emplace(std::move(value));
        Finish();
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void Set() {
        if (state_->done) return;
        state_->value.emplace();
        Finish();
    }
    void SetException(std::exception_ptr error) {
        if (state_->done) return;
        state_->error = std::move(error);
        Finish();
    }
    bool ready() const { return state_->done; }

    bool await_ready() const noexcept { return state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiting) {
        state_->root = detail::RootOf(waiting);
        state_->waiting = waiting;
    }
    T await_resume() const {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    // The same wait as a task, for APIs that return Task<T>.
    Task<T> AsTask() const {
        Promise self = *this;
        co_return co_await self;
    }

 private:
    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::weak_ptr<RoutineState> root;
        std::coroutine_handle<> waiting;
    };

    void Finish() {
        state_->done = true;
        auto waiting = std::exchange(state_->waiting, {});
        if (auto root = state_->root.lock(); root && waiting) root->Resume(waiting);
    }

    std::shared_ptr<State> state_;
};

}  // namespace lp
