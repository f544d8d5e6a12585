#pragma once
// The bouncing guidance arrow: while its object is shown it moves `_moveObj` from where it stands
// to where the end marker `_endMovePosT` stands and back, 1 s each way, on whole units. Showing
// the arrow again restarts the bounce towards the far point; hiding it stops the move. Others
// only switch its object on and off.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vector2.h"
#include "platform/tween/Tween.h"

namespace lp {
class GameObject;
class RectTransform;
}  // namespace lp

class MoveArrow : public lp::Component {
 public:
    static constexpr float kMoveSeconds = 1.0f;

    lp::Ref<lp::GameObject> _moveObj;
    lp::Ref<lp::GameObject> _endMovePosT;
    lp::Ref<lp::RectTransform> _currentMove;
    lp::Vector2 _startLocalPos;
    lp::Vector2 _endMovePos;
    lp::Tween _twen;
    bool _isInit = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

 private:
    void MoveTo(bool towardsEnd);
};
