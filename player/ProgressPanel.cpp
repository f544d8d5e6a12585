#include "player/ProgressPanel.h"

#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"

void ProgressPanel::ClosePanel() {
    if (_popup) _popup->Close(kCloseFade);
    lp::Ref<ProgressPanel> self(this);
    auto hide = [self] {
        if (!self) return;
        if (self->_popup && self->_popup->_canvasGroup) self->_popup->_canvasGroup->SetAlpha(0);
        self->gameObject()->SetActive(false);
    };
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
        host->InvokeAfter(kHideDelay, hide);
    } else {
        hide();
    }
}
