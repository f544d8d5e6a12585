/*
 * Forwards the handle's calls to the TweenState it shares with the runner, ignoring them when the
 * handle is empty. Setting a callback replaces the earlier one.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace lp {

Tween& Tween::OnUpdate(std::function<void()> step) {
    if (state_) state_->onUpdate = std::move(step);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
    if (state_) state_->onComplete = std::move(done);
    return *this;
}

void Tween::Kill() {
    if (state_) state_->Kill();
}

bool Tween::active() const { return state_ && state_->active(); }

}  // namespace lp
