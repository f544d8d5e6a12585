/*
 * Steps the live tweens in order and drops those that are over. A new tween waits in added_ until
 * the next Update merges it, so a callback that starts one does not grow live_ during the walk.
 */
#include "platform/tween/TweenRunner.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"

namespace lp {

void TweenRunner::Update(float dt) {
    // Tweens started during this step (from callbacks) take their first step next frame.
    live_.insert(live_.end(), added_.begin(), added_.end());
    added_.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        std::shared_ptr<TweenState> tween = live_[i];
        bool goesOn = false;
        try {
            goesOn = tween->Step(dt);
        } catch (const std::exception& e) {
            Log::Exception(std::string("a tween callback threw: ") + e.what());
            // goesOn is still false here, so the tween is dropped; Kill also makes its handles
            // report it as inactive.
            tween->Kill();
        }
        // Survivors are packed to the front in order: if B of A, B, C ends, C moves to slot 1 and
        // the resize cuts slot 2.
        if (goesOn) live_[kept++] = std::move(tween);
    }
    live_.resize(kept);
}

void TweenRunner::KillAll() {
    for (auto& t : live_) t->Kill();
    for (auto& t : added_) t->Kill();
    live_.clear();
    added_.clear();
}

std::size_t TweenRunner::liveCount() const {
    std::size_t n = 0;
    for (auto& t : live_) n += t->active() ? 1 : 0;
    for (auto& t : added_) n += t->active() ? 1 : 0;
    return n;
}

}  // namespace lp
