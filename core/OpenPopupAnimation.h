#pragma once
// The fading popup of every modal, tooltip and dialogue element: fades its canvas group in and
// out and is touchable only once a fade-in has finished while it still counts as open (a fade-in
// begun over a touchable popup makes it untouchable first).

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

class OpenPopupAnimation : public lp::Component {
 public:
    static constexpr float kDefaultIn = 1.0f;
    static constexpr float kDefaultOut = 0.5f;

    lp::Ref<lp::CanvasGroup> _canvasGroup;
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

 private:
    void Fade(float alpha, float duration, std::function<void()> done);
    void FadeIn(float duration);
    void FadeOut(float duration);

    bool _isOpenInfo = false;
    lp::Tween _fadeTween;
};
