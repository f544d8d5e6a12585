#pragma once
// A handle to a running tween. Tweens start at once; a tween on a target dies with the target
// (without its completion) and keeps running while the target is inactive. Killing a finished,
// killed or empty handle does nothing.

#include <functional>
#include <memory>

namespace lp {

class TweenState;

class Tween {
 public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Called after each step (the value already applied) and once on completion.
    Tween& OnUpdate(std::function<void()> step);
    Tween& OnComplete(std::function<void()> done);
    // Stops without completing: the completion action does not run.
    void Kill();
    // Still running (not completed, killed or dead with its target).
    bool active() const;
    explicit operator bool() const { return active(); }

 private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace lp
