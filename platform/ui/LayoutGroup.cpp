#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistry.h"

namespace lp {

namespace {
std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
  std::vector<RectTransform*> result;
  for (GameObject* child : object.children()) {
    if (!child->activeSelf()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(child->transform().placement())) result.push_back(rect);
  }
  return result;
}

RectTransform* OwnRect(const GameObject& object) {
  return dynamic_cast<RectTransform*>(object.transform().placement());
}

// Places a child's rect with its upper-left corner at (x, y below the top) of the parent rect.
void PlaceChild(RectTransform& child, float x, float yFromTop, Vector2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  Vector2 pivot = child.pivot();
  child.SetAnchoredPosition({x + size.x * pivot.x, -yFromTop - size.y * (1 - pivot.y)});
}

// Sets the own size along one axis, whatever the anchors.
void FitSize(RectTransform& rect, int axis, float size) {
  Vector2 span = Vector2::Scale(rect.parentSize(), rect.anchorMax() - rect.anchorMin());
  Vector2 delta = rect.sizeDelta();
  if (axis == 0) delta.x = size - span.x;
  else delta.y = size - span.y;
  rect.SetSizeDelta(delta);
}
}  // namespace

void LayoutGroup::OnEnable() { UiRegistry::Add(UiRegistry::layoutGroups(), this); }

void LayoutGroup::OnDisable() { UiRegistry::Remove(UiRegistry::layoutGroups(), this); }

Vector2 LayoutGroup::AlignmentFraction() const {
  int index = static_cast<int>(childAlignment);
  float x = static_cast<float>(index % 3) / 2.0f;
  float yFromTop = static_cast<float>(index / 3) / 2.0f;
  return {x, yFromTop};
}

Vector2 LinearLayoutGroup::PreferredSize() const {
  auto children = LaidOutChildren(*gameObject());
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
  RectTransform* own = OwnRect(*gameObject());
  if (!own) return;
  auto children = LaidOutChildren(*gameObject());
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

int GridLayoutGroup::Columns(int childCount) const {
  if (constraintCount > 0) return constraintCount;
  RectTransform* own = OwnRect(*gameObject());
  float inner = own ? own->size().x - padding.left - padding.right : 0;
  int fit = static_cast<int>(std::floor((inner + spacing.x) / (cellSize.x + spacing.x)));
  return std::clamp(fit, 1, std::max(1, childCount));
}

Vector2 GridLayoutGroup::PreferredSize() const {
  int count = static_cast<int>(LaidOutChildren(*gameObject()).size());
  int columns = Columns(count);
  int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  int usedColumns = std::min(columns, count);
  auto span = [](int n, float cell, float gap) { return n == 0 ? 0.0f : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap; };
  return {span(usedColumns, cellSize.x, spacing.x) + padding.left + padding.right,
          span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::LayoutNow() {
  RectTransform* own = OwnRect(*gameObject());
  if (!own) return;
  auto children = LaidOutChildren(*gameObject());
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
    PlaceChild(*children[static_cast<std::size_t>(i)], startX + static_cast<float>(column) * (cellSize.x + spacing.x),
               startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
  }
}

}  // namespace lp
