#pragma once
// The fading popup of every modal, tooltip and dialogue element: fades its canvas group in and
// out and is touchable only once a fade-in has finished while it still counts as open (a fade-in
// begun over a touchable popup makes it untouchable first). A modal popup (a confirmation) also
// has a blocker behind it that dims and takes every touch from the start of its opening to the
// end of its closing; one modal shows at a time, and a modal that opens closes the one on screen.

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

class OpenPopupAnimation : public lp::Component {
 public:
    static constexpr float kDefaultIn = 1.0f;
    static constexpr float kDefaultOut = 0.5f;

    // How dark a modal's blocker gets.
    static constexpr float kBlockerAlpha = 0.55f;

    lp::Ref<lp::CanvasGroup> _canvasGroup;
    // The dimmed blocker of a modal popup (an image behind it over the whole screen); none for a
    // tooltip or a dialogue element.
    lp::Ref<lp::GameObject> _modalBlocker;
    // Fired when an opening starts (scenes bind visit reports to it).
    lp::Event<> _regVizitEvent;
    // Fired when a fade-out finishes.
    lp::Event<> _closePanel;

    bool IsOpenInfo() const { return _isOpenInfo; }

    // Toggles: open with a fade-in, or close with a fade-out.
    void OpenPopupDefault() { OpenPopup(kDefaultIn, kDefaultOut); }
    void OpenPopup(float durationIn, float durationOut);
    // Opens unless already open.
    void Open(float durationIn);
    // Closes whatever the state, replaying the fade-out on a closed popup.
    void Close(float durationOut);
    // Puts the group in the end state of a fade that was killed from outside (all tweens stopped),
    // so a popup that was fading out is not left half-visible and touchable.
    void SettleStoppedFade();

    // The modal on screen (open, or fading out), if any.
    static OpenPopupAnimation* ShownModal();

 private:
    void Fade(float alpha, float duration, std::function<void()> done);
    void FadeIn(float duration);
    void FadeOut(float duration);
    void FadeBlocker(float alpha, float duration);

    bool _isOpenInfo = false;
    lp::Tween _fadeTween;
    lp::Tween _blockerTween;
};
