#pragma once
// One running tween inside the runner: its clock, its value function and its callbacks.

#include <functional>
#include <memory>

#include "platform/scene/Object.h"

namespace lp {

class TweenState {
 public:
    // `begin` runs on the first step (it reads the start value); `apply` takes the eased 0..1.
    TweenState(const Object* target, float duration, std::function<void()> begin,
               std::function<void(float)> apply);

    // Advances by dt; returns false once the tween is over (completed, killed or target gone).
    bool Step(float dt);
    void Kill() { killed_ = true; }
    bool active() const;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;

 private:
    std::shared_ptr<const LifeToken> target_;  // null: no target
    float duration_;
    float elapsed_ = 0;
    bool begun_ = false;
    bool killed_ = false;
    bool completed_ = false;
    std::function<void()> begin_;
    std::function<void(float)> apply_;
};

}  // namespace lp
