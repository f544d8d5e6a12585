/*
 * Runs two separate tweens, one for the canvas group and one for a modal's blocker, while the open
 * flag flips as soon as a fade is begun. The flag is thus the target state and not what is on
 * screen, so the completions that enable touch or hide the blocker check it again. Modals find
 * each other through the one shared reference in Shown.
 */
#include "core/OpenPopupAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {

// Set when a modal starts opening and kept through its fade-out; cleared only once its blocker is
// hidden.
lp::Ref<OpenPopupAnimation>& Shown() {
    static lp::Ref<OpenPopupAnimation> shown;
    return shown;
}

}  // namespace

OpenPopupAnimation* OpenPopupAnimation::ShownModal() { return Shown().get(); }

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
    if (_modalBlocker) {
        // Two confirmations over each other would leave the player guessing which one answers.
        OpenPopupAnimation* other = ShownModal();
        // A modal already fading out is skipped, since closing it again would restart its fade.
        if (other && other != this && other->_isOpenInfo) other->Close(kDefaultOut);
        // Taken over at once, so the earlier modal's blocker completion finds another popup here
        // and leaves the reference alone.
        Shown() = this;
        FadeBlocker(kBlockerAlpha, duration);
    }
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
    if (_modalBlocker) FadeBlocker(0.0f, duration);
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

void OpenPopupAnimation::FadeBlocker(float alpha, float duration) {
    _blockerTween.Kill();
    auto* image = _modalBlocker->GetComponent<lp::Image>();
    if (image == nullptr) return;
    // Activated before the tween so that the blocker is there from the first step of the dimming.
    if (alpha > 0) _modalBlocker->SetActive(true);
    _blockerTween = lp::Tweens::Fade(image, alpha, duration);
    if (alpha > 0) return;
    lp::Ref<OpenPopupAnimation> self(this);
    _blockerTween.OnComplete([self] {
        if (!self || self->_isOpenInfo || !self->_modalBlocker) return;
        self->_modalBlocker->SetActive(false);
        if (Shown().get() == self.get()) Shown() = nullptr;
    });
}

// Works from the flag, which a killed tween leaves correct: a popup stopped at alpha 0.4 while
// closing has the flag false, so it goes to alpha 0, untouchable, with its blocker inactive. Each
// tween is tested on its own and one still running is left to finish. _closePanel is not fired
// here.
void OpenPopupAnimation::SettleStoppedFade() {
    if (_modalBlocker && !_blockerTween.active()) {
        if (auto* image = _modalBlocker->GetComponent<lp::Image>())
            image->SetAlpha(_isOpenInfo ? kBlockerAlpha : 0);
        _modalBlocker->SetActive(_isOpenInfo);
        if (!_isOpenInfo && Shown().get() == this) Shown() = nullptr;
    }
    if (!_canvasGroup || _fadeTween.active()) return;
    _canvasGroup->SetAlpha(_isOpenInfo ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(_isOpenInfo);
    _canvasGroup->SetBlocksRaycasts(_isOpenInfo);
}
