#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace lp {

Vector2 LinearLayoutGroup::PreferredSize() const {
    auto children = LaidOutChildren();
    float along = 0, across = 0;
    for (RectTransform* c : children) {
        Vector2 s = c->size();
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    float w = vertical_ ? across : along, h = vertical_ ? along : across;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void LinearLayoutGroup::LayoutNow() {
    RectTransform* own = OwnRect();
    if (!own) return;
    auto children = LaidOutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (fitContent) {
        Vector2 preferred = PreferredSize();
        FitSize(*own, vertical_ ? 1 : 0, vertical_ ? preferred.y : preferred.x);
    }
    Vector2 inner = own->size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    float innerAlong = vertical_ ? inner.y : inner.x;
    float innerAcross = vertical_ ? inner.x : inner.y;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
    std::vector<Vector2> sizes;
    float total = gaps;
    for (RectTransform* c : children) {
        Vector2 s = c->size();
        float along = vertical_ ? s.y : s.x;
        float across = vertical_ ? s.x : s.y;
        if (controlAlong && expandAlong) along = (innerAlong - gaps) / static_cast<float>(children.size());
        if (controlAcross && expandAcross) across = innerAcross;
        sizes.push_back(vertical_ ? Vector2{across, along} : Vector2{along, across});
        total += along;
    }
    Vector2 align = AlignmentFraction();
    float alignAlong = vertical_ ? align.y : align.x;
    float alignAcross = vertical_ ? align.x : align.y;
    float cursor = std::max(0.0f, innerAlong - total) * alignAlong;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        float along = vertical_ ? s.y : s.x;
        float across = vertical_ ? s.x : s.y;
        float offsetAcross = (innerAcross - across) * alignAcross;
        if (vertical_) {
            PlaceChild(*children[i], padding.left + offsetAcross, padding.top + cursor, s);
        } else {
            PlaceChild(*children[i], padding.left + cursor, padding.top + offsetAcross, s);
        }
        cursor += along + spacing;
    }
}

}  // namespace lp
