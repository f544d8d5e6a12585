#include "player/ControlScroll.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (lp::GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void CollectIcons(lp::GameObject& object, std::vector<lp::GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (object.name().find(ControlScroll::kIconName) != std::string::npos) out.push_back(&object);
    object.ForEachChild([&](lp::GameObject& child) { CollectIcons(child, out); });
}

// Edges in world x, with a little slack for the layout's rounding.
constexpr float kEdgeSlack = 1e-3f;

// The icon sticks out past the marker's outer edge: there is more to see on that side.
bool CutLeft(const lp::BoxCollider2D* icon, const lp::BoxCollider2D* marker) {
    return icon && marker && icon->bounds().min().x < marker->bounds().min().x - kEdgeSlack;
}
bool CutRight(const lp::BoxCollider2D* icon, const lp::BoxCollider2D* marker) {
    return icon && marker && icon->bounds().max().x > marker->bounds().max().x + kEdgeSlack;
}

}  // namespace

void ControlScroll::Start() { _transformContent = _contentForSkillTemplates; }

void ControlScroll::LeftClick() {
    if (lp::RectTransform* strip = _transformContent.get())
        MoveTo(strip->transform().position().x - _offsetValue);
}

void ControlScroll::RigthClick() {
    if (lp::RectTransform* strip = _transformContent.get())
        MoveTo(strip->transform().position().x + _offsetValue);
}

void ControlScroll::MoveTo(float x) {
    lp::RectTransform* strip = _transformContent.get();
    _skillPos = x;
    lp::Vector3 end = strip->transform().position();
    end.x = x;
    _move.Kill();
    _move = lp::Tweens::Move(strip->gameObject(), end, kMoveSeconds);
}

void ControlScroll::FixedUpdate() {
    lp::RectTransform* strip = _transformContent.get();
    if (strip == nullptr) return;
    std::vector<lp::GameObject*> icons;
    CollectIcons(*strip->gameObject(), icons);
    const bool refilled = icons.empty() || icons.front() != _firstItem.get() ||
                          static_cast<int>(icons.size()) != _countSlillTemplates;
    _countSlillTemplates = static_cast<int>(icons.size());
    if (icons.empty()) {
        _firstItem.reset();
        return;
    }
    _firstItem = icons.front();
    _lastItem = icons.back();
    _firstItemCol = icons.front()->GetComponent<lp::BoxCollider2D>();
    _lastItemCol = icons.back()->GetComponent<lp::BoxCollider2D>();

    const lp::GameObject* parent = strip->gameObject()->parent();
    const auto* area = parent ? parent->GetComponent<lp::RectTransform>() : nullptr;
    const bool wider = area && strip->size().x > area->size().x;
    // A new set of icons, or one that has just outgrown its area, starts at its left edge: a wide
    // strip with its left edge on the area's, a narrow one centred.
    if (area && (refilled || wider != _wider)) {
        _move.Kill();
        strip->SetPivot(wider ? lp::Vector2{0, 0.5f} : lp::Vector2{0.5f, 0.5f});
        const float left = -strip->anchorMin().x * area->size().x;
        strip->SetAnchoredPosition({wider ? left : left + area->size().x / 2, strip->anchoredPosition().y});
    }
    _wider = wider;
    // The markers stand on the area's edges; an arrow shows while an icon sticks out on its side.
    Show(_leftArrow, wider && CutLeft(_firstItemCol.get(), _firstIndic.get()));
    Show(_rigthArrow, wider && CutRight(_lastItemCol.get(), _lastIndic.get()));
}
