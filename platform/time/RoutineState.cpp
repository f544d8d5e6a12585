/*
 * Drives a coroutine chain from its first run to the freeing of its frames. Resume runs it to the
 * next wait, then AfterRun cleans up if it finished or was stopped meanwhile. While running_ is
 * set no frame is destroyed, since the chain is still on the call stack.
 */
#include "platform/time/RoutineState.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/services/Log.h"
#include "platform/time/Scheduler.h"

namespace lp {

RoutineState::RoutineState(std::coroutine_handle<> root, PromiseBase& rootPromise, Owner owner,
                           Component* host)
    : root_(root), rootPromise_(&rootPromise), owner_(owner), host_(host) {
    // Awaiters read this to find the chain that has to resume them.
    rootPromise.root = this;
}

RoutineState::~RoutineState() { FreeFrames(); }

void RoutineState::Begin() { Resume(root_); }

void RoutineState::Resume(std::coroutine_handle<> waiting) {
    if (!live() || running_ || !waiting) return;
    // The run may drop the owner's reference; this one keeps the object alive through AfterRun.
    auto self = shared_from_this();
    running_ = true;
    waiting.resume();
    running_ = false;
    AfterRun();
}

void RoutineState::AfterRun() {
    if (!stopped_ && root_ && root_.done()) {
        finished_ = true;
        // The promise lives in the root frame, so its exception is read before FreeFrames.
        if (std::exception_ptr error = rootPromise_->exception) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception(std::string("an exception escaped a routine: ") + e.what());
            } catch (...) {
                Log::Exception("an exception escaped a routine");
            }
        }
        FreeFrames();
        Detach();
    } else if (stopped_) {
        FreeFrames();
    }
}

void RoutineState::Stop() {
    if (!live()) return;
    auto self = shared_from_this();
    stopped_ = true;
    // A routine that stops itself is still executing here; AfterRun frees it once it suspends.
    if (!running_) FreeFrames();
    Detach();
}

void RoutineState::FreeFrames() {
    if (root_ && !running_) {
        // Destroying the outermost frame destroys the awaited tasks inside it.
        std::exchange(root_, {}).destroy();
    }
}

void RoutineState::Detach() {
    if (owner_ == Owner::Component) {
        if (host_) {
            auto& list = host_->routines_;
            std::erase_if(list, [this](const auto& s) { return s.get() == this; });
        }
    } else if (Scheduler::Exists()) {
        Scheduler::Current().Release(this);
    }
}

}  // namespace lp
