/*
 * Shows one tooltip at a time and closes it from a timer that runs on a shared routine host rather
 * than on the tooltip. The timer's handle is static, so all tooltips share a single pending close.
 */
#include "player/ControlTooltip.h"

#include "core/SliderPanel.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/time/Awaitables.h"

namespace {

constexpr float kFadeIn = 0.4f;
constexpr float kFadeOut = 0.5f;

void HideAndClose(lp::GameObject* tooltip) {
    tooltip->SetActive(false);
    if (auto* popup = tooltip->GetComponent<OpenPopupAnimation>()) popup->Close(kFadeOut);
}

}  // namespace

void ControlTooltip::OpenTooltipImage() {
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    // Without this, a tooltip reopened 1.5 s after its first opening would be closed by the old
    // timer 0.5 s later.
    if (host != nullptr) host->StopRoutine(closeAnim);
    // Must precede the activation below, since this tooltip is hidden too if it carries the tag.
    CloseAllTooltipImage();
    gameObject()->SetActive(true);
    auto* popup = GetComponent<OpenPopupAnimation>();
    if (popup != nullptr) popup->OpenPopup(kFadeIn, kFadeOut);
    if (host != nullptr) closeAnim = host->StartRoutine(CloseLater(popup));
}

void ControlTooltip::CloseAllTooltipImage() {
    for (lp::GameObject* tooltip : lp::FindObjectsWithTag(NameFindElement)) HideAndClose(tooltip);
}

lp::Routine ControlTooltip::CloseLater(lp::Ref<OpenPopupAnimation> popup) {
    co_await lp::WaitForSeconds(kOpenSeconds);
    if (popup) popup->Close(kFadeOut);
}

void CloseAllTooltip::FixedUpdate() {
    auto* sheet = GetComponent<SliderPanel>();
    if (sheet == nullptr) return;
    if (!sheet->IsOpen()) {
        _isCloseAllTooltip = false;
        return;
    }
    // The flag holds until the sheet is seen closed or is disabled, so tooltips opened meanwhile
    // are left alone.
    if (_isCloseAllTooltip) return;
    _isCloseAllTooltip = true;
    ControlTooltip::CloseAllTooltipImage();
}
