/*
 * Builds a TweenState for each kind of tween, adds it to the current engine's runner and returns a
 * handle to the same state. Nothing is read or written until the runner's first step, so a tween
 * begins from the value its property has then, not at the call. Most kinds go through Start with a
 * reader and a writer; Rotate, Float and DelayedCall build their state themselves because their
 * start or end works differently.
 */
#include "platform/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace lp {

namespace {
// A tween of one value: the start is read on the first step, then each step writes the blend.
template <class T, class Read, class Write>
Tween Start(const Object* target, float duration, T end, Read read, Write write) {
    // Shared by both closures: the begin closure fills it on the first step and the apply closure
    // reads it on each step. A plain captured value would give each closure its own copy.
    auto from = std::make_shared<T>();
    auto state = std::make_shared<TweenState>(
        target, duration, [from, read] { *from = read(); },
        [from, end, write](float t) { write(*from + (end - *from) * t); });
    Engine::Current().tweens().Add(state);
    return Tween(state);
}
}  // namespace

Tween Tweens::Move(GameObject* target, Vector3 worldEnd, float duration) {
    // A null target yields an empty handle, on which OnUpdate, OnComplete and Kill do nothing.
    if (!target) return {};
    // The raw pointer is used only from Step, which stops before calling the closures once the
    // target's life token is dead.
    Transform* tr = &target->transform();
    return Start(
        target, duration, worldEnd, [tr] { return tr->position(); }, [tr](Vector3 p) { tr->SetPosition(p); });
}

Tween Tweens::MoveY(GameObject* target, float worldY, float duration) {
    if (!target) return {};
    Transform* tr = &target->transform();
    return Start(
        target, duration, worldY, [tr] { return tr->position().y; },
        [tr](float y) {
            // The position is read again on each step and only y is replaced, so x and z stay free
            // for other code or tweens to move meanwhile.
            Vector3 p = tr->position();
            p.y = y;
            tr->SetPosition(p);
        });
}

Tween Tweens::AnchorPos(RectTransform* target, Vector2 end, float duration) {
    if (!target) return {};
    return Start(
        target, duration, end, [target] { return target->anchoredPosition(); },
        [target](Vector2 p) { target->SetAnchoredPosition(p); });
}

Tween Tweens::Rotate(GameObject* target, Vector3 endEuler, float duration, RotateMode mode) {
    if (!target) return {};
    Transform* tr = &target->transform();
    // Start takes a fixed end value, but here the end can depend on the start angles, which are
    // known only at the first step. So both are shared, and the begin closure may rewrite the end.
    auto from = std::make_shared<Vector3>();
    auto to = std::make_shared<Vector3>(endEuler);
    auto state = std::make_shared<TweenState>(
        target, duration,
        [tr, from, to, endEuler, mode] {
            *from = tr->localEulerAngles();
            // In the other mode the end stays as given, so going from 0 to 720 makes two full
            // turns.
            if (mode == RotateMode::Fast) {
                // The shortest turn per axis, ending on the same angle modulo 360.
                auto shortest = [](float a, float b) {
                    // fmod keeps the sign and brings the difference within one turn; the next two
                    // lines bring it within half a turn. From 350 to 10, d is -340, then 20, so
                    // the tween ends at 370. From 10 to 350, d is 340, then -20, and it ends at
                    // -10. A difference of exactly 180 keeps its direction.
                    float d = std::fmod(b - a, 360.0f);
                    if (d > 180) d -= 360;
                    if (d < -180) d += 360;
                    return a + d;
                };
                *to = {shortest(from->x, endEuler.x), shortest(from->y, endEuler.y),
                       shortest(from->z, endEuler.z)};
            }
        },
        [tr, from, to](float t) { tr->SetLocalEulerAngles(*from + (*to - *from) * t); });
    Engine::Current().tweens().Add(state);
    return Tween(state);
}

Tween Tweens::Scale(GameObject* target, Vector3 end, float duration) {
    if (!target) return {};
    Transform* tr = &target->transform();
    return Start(
        target, duration, end, [tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); });
}

Tween Tweens::Scale(GameObject* target, float end, float duration) {
    // One number scales all three axes, z included.
    return Scale(target, Vector3{end, end, end}, duration);
}

Tween Tweens::Fade(Image* target, float alpha, float duration) {
    if (!target) return {};
    return Start(
        target, duration, alpha, [target] { return target->alpha(); },
        [target](float a) { target->SetAlpha(a); });
}

Tween Tweens::Fade(CanvasGroup* target, float alpha, float duration) {
    if (!target) return {};
    return Start(
        target, duration, alpha, [target] { return target->alpha(); },
        [target](float a) { target->SetAlpha(a); });
}

Tween Tweens::FillAmount(Image* target, float end, float duration) {
    if (!target) return {};
    return Start(
        target, duration, end, [target] { return target->fillAmount(); },
        [target](float f) { target->SetFillAmount(f); });
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Without a target only completion or a kill ends it, so whatever onValue captures must last
    // that long. No begin closure is needed because the start is given.
    auto state = std::make_shared<TweenState>(nullptr, duration, nullptr,
                                              [from, to, onValue = std::move(onValue)](float t) {
                                                  // Easing applies here too: from 10 to 20, half the
                                                  // duration gives t = 0.75 and the value 17.5.
                                                  if (onValue) onValue(from + (to - from) * t);
                                              });
    Engine::Current().tweens().Add(state);
    return Tween(state);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call) {
    // With nothing to read or apply, the steps just count time until completion. Zero or negative
    // seconds still wait for the runner's next step; the call never runs from inside DelayedCall.
    auto state = std::make_shared<TweenState>(nullptr, seconds, nullptr, nullptr);
    state->onComplete = std::move(call);
    Engine::Current().tweens().Add(state);
    return Tween(state);
}

void Tweens::KillAll() { Engine::Current().tweens().KillAll(); }

std::size_t Tweens::liveCount() { return Engine::Current().tweens().liveCount(); }

}  // namespace lp
