/*
 * Runs each burst as a chain of tweens: Spawn takes icons from the pool, places them at the start
 * and scatters them, a delayed call hands each one to Fly, and Fly's completion gives it back to
 * the pool. Start and destination go through PositionInPool first, so that all movement happens in
 * the coordinates of the pool's canvas. The subclasses' Awake must have set PoolElement before a
 * burst can start.
 */
#include "core/BuyAnimationController.h"

#include "platform/scene/GameObject.h"
#include "platform/services/IAudio.h"
#include "platform/services/IRandom.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace {

// Climbs to the top without stopping at the first hit, so with nested canvases the outermost one
// is returned; null when there is none.
const lp::Canvas* RootCanvas(const lp::GameObject* object) {
    const lp::Canvas* root = nullptr;
    for (const lp::GameObject* at = object; at; at = at->parent()) {
        if (auto* canvas = at->GetComponent<lp::Canvas>()) root = canvas;
    }
    return root;
}

}  // namespace

lp::Vector3 BuyAnimationController::PositionInPool(const lp::GameObject* object) const {
    lp::Vector3 world = object->transform().position();
    const lp::Canvas* from = RootCanvas(object);
    const lp::Canvas* to = PoolElement ? RootCanvas(PoolElement->gameObject()) : nullptr;
    if (from == nullptr || to == nullptr || from == to) return world;
    // Screen space is the common ground of the two canvases. Only x and y are converted; z stays
    // that of the object.
    const lp::Vector2 mapped = to->ScreenToWorld(from->WorldToScreen(world.xy()));
    return {mapped.x, mapped.y, world.z};
}

void BuyAnimationController::Spawn(lp::GameObject* start, EndAnimationPosition* destination, int count,
                                   RadiusSpawnMoney radius) {
    _currentStartPoint = start;
    _endPosition = destination;
    _countSpawsnMoney = count;
    if (count <= 0 || start == nullptr || destination == nullptr || !PoolElement) return;

    const lp::Vector3 from = PositionInPool(start);
    const lp::Vector3 to = PositionInPool(destination->gameObject());
    const int r = static_cast<int>(radius);
    // Every icon restarts the same source in this one frame, which is heard as one start.
    if (!audioSound.empty()) lp::Services::Audio().PlayOneShot(audioSound);

    lp::Ref<EndAnimationPosition> target(destination);
    // The callbacks run in later frames, when the controller, an icon or the destination may be
    // gone, so they hold Refs and test them before use.
    lp::Ref<BuyAnimationController> self(this);
    for (int i = 0; i < count; ++i) {
        lp::Component* icon = PoolElement->UnitComponent();
        if (icon == nullptr) return;
        lp::GameObject* object = icon->gameObject();
        // Takes the destination's z from the outset, so the scatter stays in that plane.
        object->transform().SetPosition({from.x, from.y, to.z});
        object->transform().SetLocalEulerAngles({0, 0, 0});
        object->SetActive(true);
        const int dx = lp::Services::Random().Range(-r, r);
        const int dy = lp::Services::Random().Range(-r, r);

        // With the default times the spin ends after 1 s, while the icon scatters for 0.3 s, waits
        // 0.3 s and flies for 2 s, 2.6 s in all.
        lp::Tweens::Rotate(object, {0, 360, 0}, _allTimeMoveComponent, lp::RotateMode::FastBeyond360);
        const lp::Vector3 placed = object->transform().position();
        const lp::Vector3 scattered{placed.x + static_cast<float>(dx), placed.y + static_cast<float>(dy),
                                    placed.z};
        lp::Ref<lp::Component> unit(icon);
        lp::Tweens::Move(object, scattered, _time).OnComplete([self, unit, target, to] {
            if (!self || !unit) return;
            self->InvokeAfter(self->_time, [self, unit, target, to] {
                if (self) self->Fly(unit, target, to);
            });
        });
    }
}

void BuyAnimationController::Fly(lp::Ref<lp::Component> icon, lp::Ref<EndAnimationPosition> destination,
                                 lp::Vector3 fallback) {
    if (!icon) return;
    // The destination is looked up again because it may have moved since Spawn; if it no longer
    // exists, the position taken then is used.
    const lp::Vector3 end = destination ? PositionInPool(destination->gameObject()) : fallback;
    lp::Ref<BuyAnimationController> self(this);
    lp::Tweens::Move(icon->gameObject(), end, static_cast<float>(Duration)).OnComplete([self, icon] {
        if (!icon) return;
        if (self && self->PoolElement) {
            self->PoolElement->UnitComponent(icon.get());
        } else {
            icon->gameObject()->SetActive(false);
        }
    });
}

void MoneyAnimation::Awake() {
    PoolElement = lp::Ref<BasePool<lp::Component>>(_moneyPool.get());
    audioSound = _audioSource;
}

void DiamondsAnimations::Awake() {
    PoolElement = lp::Ref<BasePool<lp::Component>>(_diamondsPool.get());
    audioSound = _audioSource;
}
