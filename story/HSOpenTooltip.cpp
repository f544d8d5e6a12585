/*
 * Opens one tooltip and schedules its closing on the shared coroutine host, keeping the handle so
 * that a new opening or the destruction of this component can stop the wait. Without a host the
 * tooltip still opens but is not closed by time.
 */
#include "story/HSOpenTooltip.h"

#include "core/CloseControllerToolltip.h"
#include "core/StartCoroutinesConst.h"
#include "story/HomeSceneConst.h"

void HSOpenTooltip::OpenTooltip() {
    if (!_tooltip) return;
    if (CloseControllerToolltip* closer = CloseControllerToolltip::Instance()) closer->CloseAnimations();
    _tooltip->OpenPopupDefault();

    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    if (!host) return;
    host->StopRoutine(_cor);
    lp::Ref<OpenPopupAnimation> tooltip = _tooltip;
    // The callback captures the tooltip and not this component, and skips a tooltip that was
    // closed in the meantime.
    _cor = host->InvokeAfter(HomeSceneConst::TOOLTIP_CLOSE_DELAY, [tooltip] {
        if (tooltip && tooltip->IsOpenInfo()) tooltip->OpenPopup(OpenPopupAnimation::kDefaultIn, 0.5f);
    });
}

void HSOpenTooltip::OnDestroy() {
    // The wait runs on the shared host, which outlives the scene.
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) host->StopRoutine(_cor);
}
