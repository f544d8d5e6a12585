#pragma once
// Anchored layout of a UI object inside its parent's rect: anchors (fractions of the parent
// rect), pivot (fraction of the own rect), anchored position (pivot relative to the anchor point)
// and size delta (own size minus the anchors' span). Owns the object's local x and y.

#include "platform/scene/Component.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Vector2.h"

namespace lp {

class RectTransform : public Component, public LocalPlacement {
 public:
    RectTransform() : Component(Role::Rect) {}
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        Change(anchorMin_, min);
        Change(anchorMax_, max);
    }
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Change(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Shortcuts for the common set-ups.
    void Stretch();  // fill the parent (anchors 0..1, offsets 0)
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, Vector2 pivotIn = {0.5f, 0.5f});

    // The own rect in local space (relative to the pivot) and its size.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The axis-aligned bounds of the rect in world space, and the pivot's world position.
    Rect worldRect() const;
    Vector2 worldPosition() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // Is the world point inside the (possibly rotated) rect?
    bool ContainsWorldPoint(Vector2 world) const;

    // The size of the parent's rect (a root canvas: the scaled screen).
    Vector2 parentSize() const;

    // Root canvases are sized by their Canvas, not by anchors.
    void SetDrivenRect(Vector2 size, Vector2 localPosition);

    Vector2 PlacedLocalPosition(const Rect& parentRect) const override;
    Rect PlacedRect(const Rect& parentRect) const override;
    void PlaceAtLocalPosition(Vector2 local) override;

 protected:
    void OnAttach() override;

 private:
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    // Sets a layout value; a new one moves the object (and what is under it).
    void Change(Vector2& field, Vector2 value);
    void Moved();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    bool driven_ = false;
    Vector2 drivenSize_;
    Vector2 drivenPosition_;
};

}  // namespace lp
