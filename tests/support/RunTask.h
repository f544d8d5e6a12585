#pragma once
// Runs one awaited method to its end on the current engine's frames and hands back its value or
// its exception, for tests of tasks outside a scene.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/scene/Engine.h"
#include "platform/time/Spawn.h"
#include "platform/time/Task.h"
#include "platform/time/Time.h"

namespace lptest {

template <class T>
struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    double finishedAt = 0;  // play time

    // The exception's message; "" when the task returned normally.
    std::string ErrorMessage() const {
        if (!error) return "";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "?";
        }
    }
};

template <class T>
lp::Task<void> CaptureOutcome(lp::Task<T> task, std::shared_ptr<TaskOutcome<T>> out,
                              std::function<double()> now) {
    try {
        out->value.emplace(co_await task);
    } catch (...) {
        out->error = std::current_exception();
    }
    out->done = true;
    out->finishedAt = now();
}

// Starts the task now and runs frames of 1/60 s until it ends or maxSeconds of play time pass.
template <class T>
std::shared_ptr<TaskOutcome<T>> RunTask(lp::Engine& engine, lp::Task<T> task, double maxSeconds = 10) {
    auto out = std::make_shared<TaskOutcome<T>>();
    lp::Spawn(CaptureOutcome(std::move(task), out, [] { return lp::Time::time(); }));
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60) && !out->done; ++frame) {
        engine.Frame(1.0 / 60);
    }
    return out;
}

}  // namespace lptest
