#pragma once
// The reward burst: icons spring out of the button or card that gave the reward, spin, scatter a
// little and fly to a counter, then go back to their pool. MoneyAnimation and
// DiamondsAnimations only choose the pool and the sound. The start and the destination may sit
// on other canvases than the icons: they are taken where they show on screen.

#include <string>

#include "core/BasePool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The scatter radius of a burst, in world units.
enum class RadiusSpawnMoney { Small = 1, Average = 3, Big = 5 };

// Marks where a burst flies to: its object's world position.
class EndAnimationPosition : public lp::Component {};

class BuyAnimationController : public lp::Component {
 public:
    lp::Ref<BasePool<lp::Component>> PoolElement;
    // The clip played as the icons spring out.
    std::string audioSound;
    int Duration = 2;
    int _countSpawsnMoney = 60;
    lp::Ref<lp::GameObject> _currentStartPoint;
    lp::Ref<EndAnimationPosition> _endPosition;
    float _time = 0.3f;
    float _allTimeMoveComponent = 1.0f;

    // One burst of `count` icons from the start object to the destination; nothing for count <= 0.
    void Spawn(lp::GameObject* start, EndAnimationPosition* destination, int count, RadiusSpawnMoney radius);

 private:
    void Fly(lp::Ref<lp::Component> icon, lp::Ref<EndAnimationPosition> destination, lp::Vector3 fallback);
    // The object's world position in the world of the pool's canvas.
    lp::Vector3 PositionInPool(const lp::GameObject* object) const;
};

class MoneyAnimation : public BuyAnimationController {
 public:
    lp::Ref<MoneyPool> _moneyPool;
    std::string _audioSource;
    void Awake() override;
};

// Kept for diamond bursts; no feature starts one.
class DiamondsAnimations : public BuyAnimationController {
 public:
    lp::Ref<DiamondsPool> _diamondsPool;
    std::string _audioSource;
    void Awake() override;
};
