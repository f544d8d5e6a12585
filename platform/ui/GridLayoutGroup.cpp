#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/services/NumberCast.h"
#include "platform/ui/RectTransform.h"

namespace lp {

int GridLayoutGroup::Columns(int childCount) const {
    if (constraintCount > 0) return constraintCount;
    RectTransform* own = OwnRect();
    float inner = own ? own->size().x - padding.left - padding.right : 0;
    int fit = SaturatedTrunc<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, std::max(1, childCount));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LaidOutChildren().size());
    int columns = Columns(count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    int usedColumns = std::min(columns, count);
    auto span = [](int n, float cell, float gap) {
        return n == 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap;
    };
    return {span(usedColumns, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::LayoutNow() {
    RectTransform* own = OwnRect();
    if (!own) return;
    auto children = LaidOutChildren();
    if (fitContent) FitSize(*own, 1, PreferredSize().y);
    int count = static_cast<int>(children.size());
    int columns = Columns(count);
    Vector2 block = PreferredSize() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    Vector2 inner = own->size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    Vector2 align = AlignmentFraction();
    float startX = padding.left + std::max(0.0f, inner.x - block.x) * align.x;
    float startY = padding.top + std::max(0.0f, inner.y - block.y) * align.y;
    for (int i = 0; i < count; ++i) {
        int row = i / columns, column = i % columns;
        PlaceChild(*children[static_cast<std::size_t>(i)],
                   startX + static_cast<float>(column) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace lp
