#pragma once
// Fades and locks a subtree: alpha multiplies down the tree; interactable and blocksRaycasts are
// ANDed with those of the groups above.

#include "platform/scene/Component.h"
#include "platform/scene/SceneVersion.h"

namespace lp {

class GameObject;

class CanvasGroup : public Component {
 public:
    CanvasGroup() : Component(Role::CanvasGroup) {}

    float alpha() const { return alpha_; }
    // The draw walk keeps what alpha and blocksRaycasts give: changing them is a scene change.
    void SetAlpha(float a) {
        if (a != alpha_) SceneVersion::Bump();
        alpha_ = a;
    }
    bool interactable() const { return interactable_; }
    // The controls under it may look different when they cannot be pressed.
    void SetInteractable(bool on) {
        if (on != interactable_) SceneVersion::BumpLook();
        interactable_ = on;
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) {
        if (on != blocksRaycasts_) SceneVersion::Bump();
        blocksRaycasts_ = on;
    }

    // The combined values of every enabled group from the object up.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

 private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace lp
