/*
 * Bounces an object between two anchored positions with a chain of one-way tweens, each starting
 * the opposite one when it completes. Start records both points once and begins the first move;
 * later showings restart it through OnEnable.
 */
#include "core/MoveArrow.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void MoveArrow::Start() {
    if (!_moveObj) _moveObj = gameObject();
    _currentMove = _moveObj ? _moveObj->GetComponent<lp::RectTransform>() : nullptr;
    lp::RectTransform* end = _endMovePosT ? _endMovePosT->GetComponent<lp::RectTransform>() : nullptr;
    if (!_currentMove || end == nullptr) {
        lp::Log::Warning("MoveArrow: " + gameObject()->name() +
                         " has no arrow or end marker to move between");
        return;
    }
    _startLocalPos = _currentMove->anchoredPosition();
    _endMovePos = end->anchoredPosition();
    _isInit = true;
    MoveTo(true);
}

void MoveArrow::OnEnable() {
    // An enable that comes before Start has no recorded points yet; Start makes the first move
    // itself.
    if (!_isInit) return;
    _twen.Kill();
    // The arrow is not put back first: hidden halfway, it goes on from there to the end point,
    // again in kMoveSeconds.
    MoveTo(true);
}

void MoveArrow::OnDisable() { _twen.Kill(); }

void MoveArrow::MoveTo(bool towardsEnd) {
    lp::RectTransform* rect = _currentMove.get();
    if (rect == nullptr) return;
    const lp::Ref<MoveArrow> self = this;
    _twen = lp::Tweens::AnchorPos(rect, towardsEnd ? _endMovePos : _startLocalPos, kMoveSeconds);
    _twen
        .OnUpdate([self] {
            lp::RectTransform* moved = self ? self->_currentMove.get() : nullptr;
            if (moved == nullptr) return;
            const lp::Vector2 at = moved->anchoredPosition();
            // Rounds each step to whole units, so 10.4 is shown at 10.
            moved->SetAnchoredPosition({std::round(at.x), std::round(at.y)});
        })
        .OnComplete([self, towardsEnd] {
            // The way back only while the arrow is shown; showing it again restarts the bounce.
            if (self && self->gameObject()->activeInHierarchy()) self->MoveTo(!towardsEnd);
        });
}
