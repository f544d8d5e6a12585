/*
 * Keeps waiting coroutines in four queues and hands each back to its chain through
 * RoutineState::Resume, so an entry left by a stopped chain does nothing when its turn comes.
 * RunFrame serves next-frame waits, then timers, then conditions; RunFixed serves the tick waits.
 * Chains in adopted_ are held there until they finish or are stopped.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/services/Log.h"
#include "platform/time/Time.h"

namespace lp {

namespace {
Scheduler* current = nullptr;
// Absorbs rounding in summed frame times: a timer due at 0.3 still fires when now is 0.2999999999.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Scheduler::Scheduler() : previous_(current) { current = this; }

// The chains stop while current still points here, because their Detach calls Release through
// Current().
Scheduler::~Scheduler() {
    StopAll(RoutineState::Owner::Process);
    StopAll(RoutineState::Owner::Spawned);
    current = previous_;
}

Scheduler& Scheduler::Current() {
    if (!current) {
        Log::Assert(false, "a routine waited with no engine running");
        std::terminate();
    }
    return *current;
}

bool Scheduler::Exists() { return current != nullptr; }

void Scheduler::AddTimer(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting,
                         double seconds) {
    if (!root) return;
    // Zero or negative seconds are due at once, yet the frame stamp holds the timer until a later
    // frame.
    timers_.push(
        Timer{Time::time() + seconds, ++timerOrder_, Wait{std::move(root), waiting, Time::frameCount()}});
}

void Scheduler::AddNextFrame(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting) {
    if (root) nextFrame_.push_back(Wait{std::move(root), waiting, Time::frameCount()});
}

void Scheduler::AddNextFixed(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting) {
    if (root) nextFixed_.push_back(Wait{std::move(root), waiting, Time::frameCount()});
}

void Scheduler::AddUntil(std::shared_ptr<RoutineState> root, std::coroutine_handle<> waiting,
                         std::function<bool()> condition) {
    if (root)
        untils_.push_back(Until{Wait{std::move(root), waiting, Time::frameCount()}, std::move(condition)});
}

void Scheduler::RunFrame(double now, std::int64_t frame) {
    if (!nextFrame_.empty()) {
        // Taken out whole because a resumed coroutine may add to nextFrame_ during the loop.
        auto due = std::move(nextFrame_);
        nextFrame_.clear();
        for (auto& wait : due) {
            // A wait made in frame 7 is held by the run for frame 7 and resumes in frame 8 at the
            // earliest.
            if (wait.frame < frame) {
                wait.root->Resume(wait.waiting);
            } else {
                nextFrame_.push_back(std::move(wait));
            }
        }
    }
    // Due timers made this frame are set aside until the loop ends; pushed back at once, they
    // would come up again without end.
    std::vector<Timer> begunThisFrame;
    while (!timers_.empty() && timers_.top().due <= now + kTimeSlack) {
        Timer timer = timers_.top();
        timers_.pop();
        if (timer.wait.frame < frame) {
            timer.wait.root->Resume(timer.wait.waiting);
        } else {
            begunThisFrame.push_back(std::move(timer));
        }
    }
    for (auto& timer : begunThisFrame) timers_.push(std::move(timer));
    if (!untils_.empty()) {
        auto checking = std::move(untils_);
        untils_.clear();
        for (auto& until : checking) {
            // The condition of a stopped chain is not called, as it may use what ended with the
            // chain.
            if (!until.wait.root->live()) continue;
            if (until.wait.frame >= frame) {
                untils_.push_back(std::move(until));
                continue;
            }
            bool met = false;
            try {
                met = until.condition();
            } catch (const std::exception& e) {
                Log::Exception(std::string("a wait condition threw: ") + e.what());
                // A condition that throws ends its chain instead of being asked again each frame.
                until.wait.root->Stop();
                continue;
            }
            if (met) {
                until.wait.root->Resume(until.wait.waiting);
            } else {
                untils_.push_back(std::move(until));
            }
        }
    }
}

void Scheduler::RunFixed() {
    if (nextFixed_.empty()) return;
    // Waits added by the resumed coroutines go to the emptied list and so to the next tick, even
    // one in the same frame.
    auto due = std::move(nextFixed_);
    nextFixed_.clear();
    for (auto& wait : due) wait.root->Resume(wait.waiting);
}

void Scheduler::Adopt(std::shared_ptr<RoutineState> state) { adopted_.push_back(std::move(state)); }

void Scheduler::Release(RoutineState* state) {
    std::erase_if(adopted_, [state](const auto& s) { return s.get() == state; });
}

void Scheduler::StopAll(RoutineState::Owner owner) {
    // Stop removes the chain from adopted_ through Release, so the chains are gathered first.
    std::vector<std::shared_ptr<RoutineState>> stopping;
    for (auto& s : adopted_) {
        if (s->owner() == owner) stopping.push_back(s);
    }
    for (auto& s : stopping) s->Stop();
}

// Counts entries of stopped chains too, until their turn removes them.
std::size_t Scheduler::waitingCount() const {
    return timers_.size() + nextFrame_.size() + nextFixed_.size() + untils_.size();
}

}  // namespace lp
