#pragma once
// Task<T>: the return type of an awaited method. A task is lazy: it starts when awaited (or when
// handed to Spawn / StartRoutine) and hands its value, or its exception, to the awaiter. Every
// chain of awaiting coroutines has one root (a RoutineState); waits register with the root, so a
// stopped root is never resumed and its frames are freed together.

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace lp {

class RoutineState;

class PromiseBase {
 public:
    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
            std::coroutine_handle<> next = done.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class T>
class TaskPromise : public PromiseBase {
 public:
    std::optional<T> value;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
    T Take() {
        if (exception) std::rethrow_exception(exception);
        return std::move(*value);
    }
};

template <>
class TaskPromise<void> : public PromiseBase {
 public:
    void return_void() noexcept {}
    void Take() {
        if (exception) std::rethrow_exception(exception);
    }
};

template <class T = void>
class [[nodiscard]] Task {
 public:
    struct promise_type : TaskPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting runs the task inside the awaiter's root.
    bool await_ready() const noexcept { return !handle_; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiter) noexcept {
        handle_.promise().root = awaiter.promise().root;
        handle_.promise().continuation = awaiter;
        return handle_;
    }
    T await_resume() { return handle_.promise().Take(); }

    // For the root owners (Spawn, StartRoutine): the frame and its ownership.
    Handle Release() { return std::exchange(handle_, {}); }

 private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace lp
