/*
 * Runs one tween's clock. Step reads the start value the first time, adds dt, applies the eased
 * fraction and fires the callbacks, asking active() again in between because a callback may kill
 * the tween or its target.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>

#include "platform/tween/Ease.h"

namespace lp {

TweenState::TweenState(const Object* target, float duration, std::function<void()> begin,
                       std::function<void(float)> apply)
    : target_(target ? target->lifeToken() : nullptr),
      duration_(std::max(0.0f, duration)),
      begin_(std::move(begin)),
      apply_(std::move(apply)) {}

bool TweenState::active() const { return !killed_ && !completed_ && (!target_ || target_->alive); }

bool TweenState::Step(float dt) {
    if (!active()) return false;
    if (!begun_) {
        begun_ = true;
        if (begin_) begin_();
        if (!active()) return false;
    }
    elapsed_ += dt;
    // A zero duration finishes on the first step without dividing. At 0.3 s of 0.4 s, t is 0.75
    // and eases to 0.9375.
    float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    if (apply_) apply_(EaseOutQuad(t));
    if (onUpdate && active()) onUpdate();
    if (t >= 1.0f && active()) {
        // Set before the callback, so the handle already reads as inactive inside onComplete.
        completed_ = true;
        if (onComplete) onComplete();
    }
    return active();
}

}  // namespace lp
