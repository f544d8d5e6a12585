// The strip of skill and master-class icons on the level-up sheet: two arrows move it sideways,
// and each shows only while the strip is wider than its area and has more to show on its side. A
// new set of icons starts at the strip's left edge.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/RectTransform.h"

class ControlScroll : public lp::Component {
 public:
    static constexpr const char* kIconName = "IconTemplateSkillAndMclass";
    static constexpr float kMoveSeconds = 0.5f;

    lp::Ref<lp::RectTransform> _contentForSkillTemplates;
    lp::Ref<lp::GameObject> _leftArrow;
    lp::Ref<lp::GameObject> _rigthArrow;
    // At the left and right edges of the visible area.
    lp::Ref<lp::BoxCollider2D> _firstIndic;
    lp::Ref<lp::BoxCollider2D> _lastIndic;
    float _offsetValue = -0.7f;

    void Start() override;
    void FixedUpdate() override;
    void LeftClick();
    void RigthClick();

 private:
    void MoveTo(float x);

    lp::Ref<lp::RectTransform> _transformContent;
    int _countSlillTemplates = 0;
    float _skillPos = 0;
    lp::Ref<lp::GameObject> _firstItem;
    lp::Ref<lp::GameObject> _lastItem;
    lp::Ref<lp::BoxCollider2D> _firstItemCol;
    lp::Ref<lp::BoxCollider2D> _lastItemCol;
    lp::Tween _move;
    bool _wider = false;
};
