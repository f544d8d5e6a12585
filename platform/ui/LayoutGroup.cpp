#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"

namespace lp {

void LayoutGroup::OnEnable() { UiRegistry::Add(UiRegistry::layoutGroups(), this); }

void LayoutGroup::OnDisable() { UiRegistry::Remove(UiRegistry::layoutGroups(), this); }

Vector2 LayoutGroup::AlignmentFraction() const {
    int index = static_cast<int>(childAlignment);
    float x = static_cast<float>(index % 3) / 2.0f;
    float yFromTop = static_cast<float>(index / 3) / 2.0f;
    return {x, yFromTop};
}

RectTransform* LayoutGroup::OwnRect() const {
    return dynamic_cast<RectTransform*>(gameObject()->transform().placement());
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> result;
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        if (auto* rect = dynamic_cast<RectTransform*>(child->transform().placement())) result.push_back(rect);
    }
    return result;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float yFromTop, Vector2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    Vector2 pivot = child.pivot();
    child.SetAnchoredPosition({x + size.x * pivot.x, -yFromTop - size.y * (1 - pivot.y)});
}

void LayoutGroup::FitSize(RectTransform& rect, int axis, float size) {
    Vector2 span = Vector2::Scale(rect.parentSize(), rect.anchorMax() - rect.anchorMin());
    Vector2 delta = rect.sizeDelta();
    if (axis == 0) {
        delta.x = size - span.x;
    } else {
        delta.y = size - span.y;
    }
    rect.SetSizeDelta(delta);
}

}  // namespace lp
