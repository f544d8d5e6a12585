/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a local position inside
 * the parent's rect, and back again. On attaching it registers as the placement of the object's
 * transform, and rect() and ParentRect() then read the rect that transforms keep. Layout setters
 * go through Change, which marks the transform as moved when a value differs. Once a driven rect
 * is set, it replaces the anchor arithmetic for both size and position.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace lp {

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      LocalPlacement(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      driven_(other.driven_),
      drivenSize_(other.drivenSize_),
      drivenPosition_(other.drivenPosition_) {}

// Clears the transform's placement only while it still points here, so a placement registered
// later by another component stays in force.
RectTransform::~RectTransform() {
    if (GameObject* owner = gameObject(); owner && owner->transform().placement() == this) {
        owner->transform().SetPlacement(nullptr);
    }
}

void RectTransform::OnAttach() { gameObject()->transform().SetPlacement(this); }

void RectTransform::Moved() {
    if (GameObject* owner = gameObject()) owner->transform().MarkMoved();
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Moved();
}

Rect RectTransform::ParentRect() const {
    // Without an object or a parent the rect is empty, so anchors add nothing and the size is
    // sizeDelta_ alone.
    GameObject* up = gameObject() ? gameObject()->parent() : nullptr;
    return up ? up->transform().placedRect() : Rect{};
}

Vector2 RectTransform::parentSize() const { return ParentRect().size(); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Taken before either field changes, because offsetMin() reads both. The opposite corner stays
    // put: with size 100, pivot 0.5 and position 0, moving the offset from -50 to -30 gives size
    // 80 and position 10, and offsetMax() is still 50.
    Vector2 change = v - offsetMin();
    Change(sizeDelta_, sizeDelta_ - change);
    Change(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    Change(sizeDelta_, sizeDelta_ + change);
    // The pivot's share of the growth goes into the position, which keeps offsetMin() unchanged.
    Change(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, pivot_));
}

// Leaves the pivot alone: the anchor point shifts with it, so the rect covers the parent for any
// pivot.
void RectTransform::Stretch() {
    Change(anchorMin_, {0, 0});
    Change(anchorMax_, {1, 1});
    Change(anchoredPosition_, {});
    Change(sizeDelta_, {});
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotIn) {
    Change(anchorMin_, anchor);
    Change(anchorMax_, anchor);
    Change(sizeDelta_, size);
    Change(anchoredPosition_, position);
    Change(pivot_, pivotIn);
}

Rect RectTransform::rect() const {
    // The object's transform keeps the rect of its placement; another one works its own out.
    const GameObject* owner = gameObject();
    if (owner && owner->transform().placement() == this) return owner->transform().placedRect();
    return PlacedRect(ParentRect());
}

Rect RectTransform::PlacedRect(const Rect& parentRect) const {
    // With a parent width of 400, anchors 0.25 and 0.75 and a size delta of 20, the width is 200 +
    // 20 = 220; a pivot of 0.5 then puts the left edge at -110. Equal anchors leave just the size
    // delta.
    Vector2 size =
        driven_ ? drivenSize_ : Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    Vector2 min = -Vector2::Scale(size, pivot_);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2 toWorld = gameObject()->transform().localToWorld();
    out[0] = toWorld.Apply({r.x, r.y});
    out[1] = toWorld.Apply({r.x, r.y + r.height});
    out[2] = toWorld.Apply({r.x + r.width, r.y + r.height});
    out[3] = toWorld.Apply({r.x + r.width, r.y});
}

Rect RectTransform::worldRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    Vector2 lo = c[0], hi = c[0];
    // Under rotation any corner can be the extreme one, so all four are compared.
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::worldPosition() const { return gameObject()->transform().position().xy(); }

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // The point is taken into local space instead of testing worldRect(), whose bounds are larger
    // than a rotated rect.
    return rect().Contains(gameObject()->transform().InverseTransformPoint(world));
}

void RectTransform::SetDrivenRect(Vector2 size, Vector2 localPosition) {
    // Setting the same driven rect again does not mark the object as moved.
    if (driven_ && drivenSize_ == size && drivenPosition_ == localPosition) return;
    driven_ = true;
    drivenSize_ = size;
    drivenPosition_ = localPosition;
    Moved();
}

// Where the pivot sits, in the parent's space, when the anchored position is zero.
Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks a point between the anchors: for a parent from -200 with width 400, anchors
    // 0.25 and 0.75 and pivot 0, x is -200 + 400 * 0.25 = -100.
    return parent.min() +
           Vector2::Scale(parent.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
}

Vector2 RectTransform::PlacedLocalPosition(const Rect& parentRect) const {
    if (driven_) return drivenPosition_;
    return AnchorPoint(parentRect) + anchoredPosition_;
}

// The inverse of PlacedLocalPosition: it stores the distance from the anchor point. A driven
// position is not overridden.
void RectTransform::PlaceAtLocalPosition(Vector2 local) {
    if (driven_) return;
    Change(anchoredPosition_, local - AnchorPoint(ParentRect()));
}

}  // namespace lp
