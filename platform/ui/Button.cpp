/*
 * Runs the click listeners only if the button's flag, its active state and the canvas groups above
 * all allow it at the click.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace lp {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(*gameObject());
}

void Button::OnPointerDown(const PointerEventData&) {}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace lp
