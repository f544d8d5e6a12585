/*
 * Registers the latest awakened holder and passes money bursts on to its linked spawner; without
 * that link a request does nothing.
 */
#include "core/ControllerAnimationMoveElement.h"

#include "platform/scene/Objects.h"

void ControllerAnimationMoveElement::Awake() {
    // The self check keeps a repeated Awake from destroying the registered component itself.
    if (ControllerAnimationMoveElement* older = _instance.get(); older && older != this) lp::Destroy(older);
    _instance = this;
}

void ControllerAnimationMoveElement::MoneyAnimation(lp::GameObject* startPos, EndAnimationPosition* endPos,
                                                    int valueActive) {
    if (_buyMoneyAnimation) _buyMoneyAnimation->Spawn(startPos, endPos, valueActive, RadiusSpawnMoney::Big);
}
