#pragma once
// A pressable control: clicks on release over itself when interactable (its own flag and the
// canvas groups above) and no drag began.

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/PointerHandlers.h"

namespace lp {

class Button : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
    Event<> onClick;

    bool interactable() const { return interactable_; }
    // A control may look different when it cannot be pressed.
    void SetInteractable(bool on) {
        if (on != interactable_) SceneVersion::BumpLook();
        interactable_ = on;
    }
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    // Clicks from code (as the engine's own invoke): runs the listeners regardless of the pointer.
    void Invoke() { onClick.Invoke(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

 private:
    bool interactable_ = true;
};

}  // namespace lp
