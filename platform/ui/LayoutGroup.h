#pragma once
// Places the active children of its object in a row, a column or a grid. Layout runs in the
// layout pass before hit-testing and drawing, and on demand (LayoutNow).

#include "platform/scene/Component.h"
#include "platform/scene/Vector2.h"

namespace lp {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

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
  // The alignment as fractions (0 left/bottom .. 1 right/top).
  Vector2 AlignmentFraction() const;
};

// Children side by side (Horizontal) or one under another (Vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void LayoutNow() override;
  Vector2 PreferredSize() const override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Children in cells of one size, filled row by row from the upper left; constraintCount > 0
// fixes the number of columns.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int constraintCount = 0;  // 0: as many columns as fit

  void LayoutNow() override;
  Vector2 PreferredSize() const override;

 private:
  int Columns(int childCount) const;
};

}  // namespace lp
