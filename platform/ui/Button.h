#pragma once
// A pressable control: clicks on release over itself when interactable (its own flag and the
// canvas groups above) and no drag began. With its own flag off it is drawn dimmed, children
// included, as phone toolkits show a disabled control.

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneVersion.h"
#include "platform/ui/PointerHandlers.h"

namespace lp {

class Button : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
    // What a disabled button's drawing is multiplied by.
    static constexpr float kDisabledAlpha = 0.4f;

    Event<> onClick;

    bool interactable() const { return interactable_; }
    // The draw walk dims a disabled button: turning the flag is a scene change.
    void SetInteractable(bool on) {
        if (on != interactable_) SceneVersion::Bump();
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
