#pragma once
// Steps every live tween once per frame, in start order, so later tweens on the same property win.

#include <memory>
#include <vector>

#include "platform/tween/TweenState.h"

namespace lp {

class TweenRunner {
 public:
    void Add(std::shared_ptr<TweenState> tween) { added_.push_back(std::move(tween)); }
    void Update(float dt);
    void KillAll();
    std::size_t liveCount() const;

 private:
    std::vector<std::shared_ptr<TweenState>> live_;
    std::vector<std::shared_ptr<TweenState>> added_;  // started during this frame's step
};

}  // namespace lp
