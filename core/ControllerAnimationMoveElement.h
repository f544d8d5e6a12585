#pragma once
// The home scene's holder of the reward bursts; the newest copy wins and removes the older one.

#include "core/BuyAnimationController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ControllerAnimationMoveElement : public lp::Component {
 public:
    static ControllerAnimationMoveElement* instance() { return _instance.get(); }

    lp::Ref<::MoneyAnimation> _buyMoneyAnimation;
    lp::Ref<DiamondsAnimations> _buyDiamondsAnimation;

    void Awake() override;

    // A money burst of valueActive icons with the big radius.
    void MoneyAnimation(lp::GameObject* startPos, EndAnimationPosition* endPos, int valueActive);

 private:
    static inline lp::Ref<ControllerAnimationMoveElement> _instance;
};
