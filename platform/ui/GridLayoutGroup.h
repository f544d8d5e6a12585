#pragma once
// Children in cells of one size, filled row by row from the upper left.

#include "platform/ui/LayoutGroup.h"

namespace lp {

class GridLayoutGroup : public LayoutGroup {
 public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int constraintCount = 0;  // the number of columns; 0: as many as fit

    void LayoutNow() override;
    Vector2 PreferredSize() const override;

 private:
    int Columns(int childCount) const;
};

}  // namespace lp
