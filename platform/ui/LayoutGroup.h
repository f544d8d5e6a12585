#pragma once
// The base of the layout groups: places the active children of its object (in a row, a column or
// a grid). Layout runs in the layout pass before hit-testing and drawing, and on demand (LayoutNow).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Vector2.h"

namespace lp {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
 public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    virtual void LayoutNow() = 0;
    // The size the children need (the content of a scroll view is fitted to it when fitContent).
    virtual Vector2 PreferredSize() const = 0;
    // Resize the own rect to the preferred size along the layout axis (a content-size fitter).
    bool fitContent = false;

    void OnEnable() override;
    void OnDisable() override;

 protected:
    // The alignment as fractions: x from the left, y from the top (0, 0.5 or 1).
    Vector2 AlignmentFraction() const;
    RectTransform* OwnRect() const;
    // The rects of the active children, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts a child's upper-left corner at (x, yFromTop) of this rect, with that size.
    static void PlaceChild(RectTransform& child, float x, float yFromTop, Vector2 size);
    // Sets the own size along one axis (0 x, 1 y), whatever the anchors.
    static void FitSize(RectTransform& rect, int axis, float size);
};

}  // namespace lp

// The concrete groups, so that one include brings all three.
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LinearLayoutGroup.h"
