#include "core/OpenPopupAnimation.h"

#include "platform/tween/Tweens.h"

void OpenPopupAnimation::OpenPopup(float durationIn, float durationOut) {
    if (_isOpenInfo) {
        FadeOut(durationOut);
        _isOpenInfo = false;
    } else {
        FadeIn(durationIn);
        _isOpenInfo = true;
    }
}

void OpenPopupAnimation::Open(float durationIn) {
    if (_isOpenInfo) return;
    FadeIn(durationIn);
    _isOpenInfo = true;
}

void OpenPopupAnimation::Close(float durationOut) {
    FadeOut(durationOut);
    _isOpenInfo = false;
}

void OpenPopupAnimation::Fade(float alpha, float duration, std::function<void()> done) {
    // A new fade replaces the running one, whose completion then never runs.
    _fadeTween.Kill();
    if (!_canvasGroup) return;
    _fadeTween = lp::Tweens::Fade(_canvasGroup.get(), alpha, duration);
    _fadeTween.OnComplete(std::move(done));
}

void OpenPopupAnimation::FadeIn(float duration) {
    if (!_canvasGroup) return;
    // A popup opening under a finger takes no tap before it is all there, also one reopened while
    // its fade-out still left it touchable.
    _canvasGroup->SetInteractable(false);
    lp::Ref<OpenPopupAnimation> self(this);
    Fade(1.0f, duration, [self] {
        if (!self || !self->_isOpenInfo || !self->_canvasGroup) return;
        self->_canvasGroup->SetInteractable(true);
        self->_canvasGroup->SetBlocksRaycasts(true);
    });
    _regVizitEvent.Invoke();
}

void OpenPopupAnimation::FadeOut(float duration) {
    if (!_canvasGroup) return;
    lp::Ref<OpenPopupAnimation> self(this);
    Fade(0.0f, duration, [self] {
        if (!self) return;
        if (self->_canvasGroup) {
            self->_canvasGroup->SetInteractable(false);
            self->_canvasGroup->SetBlocksRaycasts(false);
        }
        self->_closePanel.Invoke();
    });
}

void OpenPopupAnimation::SettleStoppedFade() {
    if (!_canvasGroup || _fadeTween.active()) return;
    _canvasGroup->SetAlpha(_isOpenInfo ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(_isOpenInfo);
    _canvasGroup->SetBlocksRaycasts(_isOpenInfo);
}
