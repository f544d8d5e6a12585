#pragma once
// Starts tweens: movement, rotation, scale, fades and fills of UI objects, and a plain float.
// Each returns a handle (Kill, OnUpdate, OnComplete). All use the one default easing.

#include <functional>

#include "platform/scene/Vector2.h"
#include "platform/scene/Vector3.h"
#include "platform/tween/Tween.h"

namespace lp {

class GameObject;
class RectTransform;
class Image;
class CanvasGroup;

enum class RotateMode {
    Fast,           // the shortest way to the end angle
    FastBeyond360,  // turns through the whole difference, beyond 360 degrees if asked
};

class Tweens {
 public:
    static Tween Move(GameObject* target, Vector3 worldEnd, float duration);
    static Tween MoveY(GameObject* target, float worldY, float duration);
    static Tween AnchorPos(RectTransform* target, Vector2 end, float duration);
    static Tween Rotate(GameObject* target, Vector3 endEuler, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween Scale(GameObject* target, Vector3 end, float duration);
    static Tween Scale(GameObject* target, float end, float duration);
    static Tween Fade(Image* target, float alpha, float duration);
    static Tween Fade(CanvasGroup* target, float alpha, float duration);
    static Tween FillAmount(Image* target, float end, float duration);
    // A value from `from` to `to` handed to `onValue` each step; no target.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `call` after `seconds` of play time, unless killed first.
    static Tween DelayedCall(float seconds, std::function<void()> call);

    // Kills every running tween (no completions).
    static void KillAll();
    static std::size_t liveCount();
};

}  // namespace lp
