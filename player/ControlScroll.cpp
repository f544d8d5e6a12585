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

bool Meet(const lp::BoxCollider2D* a, const lp::BoxCollider2D* b) { return a && b && a->Overlaps(*b); }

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
    _countSlillTemplates = static_cast<int>(icons.size());
    if (icons.empty()) return;
    _firstItem = icons.front();
    _lastItem = icons.back();
    _firstItemCol = icons.front()->GetComponent<lp::BoxCollider2D>();
    _lastItemCol = icons.back()->GetComponent<lp::BoxCollider2D>();

    const lp::GameObject* parent = strip->gameObject()->parent();
    const auto* area = parent ? parent->GetComponent<lp::RectTransform>() : nullptr;
    const bool wider = area && strip->size().x > area->size().x;
    Show(_leftArrow, wider);
    Show(_rigthArrow, wider);
    strip->SetPivot(wider ? lp::Vector2{0, 0.5f} : lp::Vector2{0.5f, 0.5f});
    if (Meet(_firstItemCol.get(), _firstIndic.get())) Show(_leftArrow, false);
    if (Meet(_lastItemCol.get(), _lastIndic.get())) Show(_rigthArrow, false);
}
