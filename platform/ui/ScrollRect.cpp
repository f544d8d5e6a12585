/*
 * Scrolls by shifting the content's anchored position, after measuring content and view in the
 * view's local space. OnBeginDrag records where content and pointer started; OnDrag places the
 * content from those values, clamps it and then reports the resulting normalized position. Setting
 * a normalized position takes the same measurements and reports in the same way.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

namespace lp {

namespace {
// Bounds of a rect in the local space of another (no rotation assumed between them).
Rect BoundsIn(const RectTransform& rect, const RectTransform& space) {
    // Two opposite corners are enough without rotation; the min and max below put them in order if
    // an axis is flipped.
    Vector2 corners[4];
    rect.GetWorldCorners(corners);
    const Transform& tr = space.gameObject()->transform();
    Vector2 lo = tr.InverseTransformPoint(corners[0]);
    Vector2 hi = tr.InverseTransformPoint(corners[2]);
    return Rect::MinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y)},
                        {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

Canvas* RootCanvasOf(const GameObject* object) {
    Canvas* found = nullptr;
    // Keeps climbing after a match, so with nested canvases the topmost one is returned.
    for (const GameObject* at = object; at; at = at->parent()) {
        if (auto* c = at->GetComponent<Canvas>()) found = c;
    }
    return found;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    Rect v = view->rect();
    Rect b = BoundsIn(*c, *view);
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        float room = contentSize - viewSize;
        // Content that fits has no room to scroll, and dividing by zero or a negative room would
        // be meaningless, so the answer is one end or the other.
        if (room <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        // A view from 0 of size 100 over content from -50 of size 300 has room 200, which gives 50
        // / 200 = 0.25.
        return (viewMin - contentMin) / room;
    };
    return {axis(v.x, v.width, b.x, b.width), axis(v.y, v.height, b.y, b.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    Rect v = view->rect();
    Rect b = BoundsIn(*c, *view);
    Vector2 shift;
    // Solves the normalized formula for the content's near edge: 0.25 with room 200 and a view at
    // 0 wants the edge at -50, and the shift is the distance from where it is now.
    if (horizontal) shift.x = (v.x - p.x * std::max(0.0f, b.width - v.width)) - b.x;
    if (vertical) shift.y = (v.y - p.y * std::max(0.0f, b.height - v.height)) - b.y;
    c->SetAnchoredPosition(c->anchoredPosition() + shift);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::Clamp() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    Rect v = view->rect();
    Rect b = BoundsIn(*c, *view);
    // Closes a gap at either end. For a view 0 to 100, content 20 to 320 shifts by -20 and content
    // -250 to 50 by 50; content 0 to 60 is short and shifts by 40.
    auto shiftFor = [](float viewMin, float viewMax, float contentMin, float contentMax) {
        if (contentMax - contentMin <= viewMax - viewMin)
            return viewMax - contentMax;  // short content: top/right aligned
        if (contentMin > viewMin) return viewMin - contentMin;
        if (contentMax < viewMax) return viewMax - contentMax;
        return 0.0f;
    };
    Vector2 shift{horizontal ? shiftFor(v.x, v.x + v.width, b.x, b.x + b.width) : 0,
                  vertical ? shiftFor(v.y, v.y + v.height, b.y, b.y + b.height) : 0};
    c->SetAnchoredPosition(c->anchoredPosition() + shift);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    Canvas* canvas = RootCanvasOf(gameObject());
    if (!c || !canvas || !c->gameObject()->parent()) return;
    // Comes before the start values are read, so that they are taken from the layout it leaves.
    UiTree::Layout();
    dragging_ = true;
    dragStartContent_ = c->anchoredPosition();
    // From the press, not from where the threshold was crossed, so the content keeps under the finger.
    dragStartPointer_ = c->gameObject()->parent()->transform().InverseTransformPoint(
        canvas->ScreenToWorld(data.pressPosition));
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    Canvas* canvas = RootCanvasOf(gameObject());
    // The flag stays false when OnBeginDrag found no content, canvas or parent, so moves without
    // recorded start values are ignored.
    if (!dragging_ || !c || !canvas || !c->gameObject()->parent()) return;
    Vector2 pointer =
        c->gameObject()->parent()->transform().InverseTransformPoint(canvas->ScreenToWorld(data.position));
    Vector2 moved = pointer - dragStartPointer_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    // Computed from the drag's start, not from the last event, so a pointer that overshoots an end
    // and returns meets the content at the same spot again.
    c->SetAnchoredPosition(dragStartContent_ + moved);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace lp
