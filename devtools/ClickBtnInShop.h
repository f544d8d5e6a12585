#pragma once
// The developer's coin button: a money burst from a start object to a counter.

#include "core/BuyAnimationController.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class ClickBtnInShop : public lp::Component {
 public:
    lp::Ref<MoneyAnimation> _moneyAnimation;
    lp::Ref<EndAnimationPosition> _endAnimationPosition;
    lp::Ref<lp::GameObject> startAnimation;
    int Count = 0;

    void GetPlayerMoney() {
        if (_moneyAnimation)
            _moneyAnimation->Spawn(startAnimation.get(), _endAnimationPosition.get(), Count,
                                   RadiusSpawnMoney::Big);
    }
};
