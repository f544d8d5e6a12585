/*
 * Gathers calls in one mutex-guarded list, which RunPosted swaps out whole so that the calls run
 * with the mutex free and may post again.
 */
#include "platform/time/MainThread.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"

namespace lp {

void MainThread::Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(call));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(posted_);
    }
    for (auto& call : due) {
        // A call that throws is logged and the rest still run.
        try {
            call();
        } catch (const std::exception& e) {
            Log::Exception(std::string("a posted call threw: ") + e.what());
        } catch (...) {
            Log::Exception("a posted call threw");
        }
    }
}

void MainThread::Clear() {
    // Declared before the lock, so the calls are destroyed after unlocking and their destructors
    // may post.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(posted_);
}

bool MainThread::HasPosted() {
    std::lock_guard lock(mutex_);
    return !posted_.empty();
}

}  // namespace lp
