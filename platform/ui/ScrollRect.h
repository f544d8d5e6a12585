#pragma once
// A scroll view: dragging inside it moves its content within the viewport, held to the
// content's bounds (no elastic overshoot, no inertia).

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace lp {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: the scroll rect itself
    bool horizontal = false;
    bool vertical = true;
    // Fired with the normalized position after the content moved.
    Event<Vector2> onValueChanged;

    // 0 is the bottom (left) end, 1 the top (right) end, as the engine's own.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

 private:
    RectTransform* ViewRect() const;
    void Clamp();

    Vector2 dragStartContent_;
    Vector2 dragStartPointer_;
    bool dragging_ = false;
};

}  // namespace lp
