/*
 * Swaps the two buttons as soon as a slide begins, then waits for the sheet's end event to finish
 * the change. The open and close paths share one set of listener fields, and starting either path
 * with a sheet drops what the other left pending. Without a sheet no end event is awaited.
 */
#include "player/ChangesStateMainButton.h"

#include "platform/scene/GameObject.h"

namespace {

void Show(const lp::Ref<lp::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void Pressable(const lp::Ref<lp::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void ChangesStateMainButton::OpenButton(SliderPanel* sheet) {
    Show(_openMainBtn, false);
    // Locked before it is shown, so it does not appear in a pressable state while the sheet moves.
    Pressable(_closeMainBtn, false);
    Show(_closeMainBtn, true);
    if (sheet == nullptr) return;
    ForgetListeners();
    lp::Ref<ChangesStateMainButton> self(this);
    _openSheet = sheet;
    _openListener = sheet->EndOpenLogic.AddListener([self] {
        if (!self) return;
        self->ForgetListeners();
        Pressable(self->_closeMainBtn, true);
        Show(self->_closeMainBtn, true);
    });
}

void ChangesStateMainButton::CloseButton(SliderPanel* sheet) {
    Pressable(_openMainBtn, false);
    Show(_openMainBtn, true);
    Show(_closeMainBtn, false);
    if (sheet == nullptr) return;
    // Drops a pending open listener too. If the sheet is closed halfway through opening, the
    // earlier OpenButton can no longer unlock the close button.
    ForgetListeners();
    lp::Ref<ChangesStateMainButton> self(this);
    _closeSheet = sheet;
    _closeListener = sheet->EndCloseLogic.AddListener([self] {
        if (!self) return;
        self->ForgetListeners();
        self->InstantDeactivationCloseButton();
    });
}

void ChangesStateMainButton::InstantDeactivationCloseButton() {
    Pressable(_openMainBtn, true);
    Show(_openMainBtn, true);
    Show(_closeMainBtn, false);
}

void ChangesStateMainButton::OnDestroy() { ForgetListeners(); }

// Can be called repeatedly: references and ids are reset together, and an id of 0 means nothing to
// remove.
void ChangesStateMainButton::ForgetListeners() {
    if (_openSheet && _openListener != 0) _openSheet->EndOpenLogic.RemoveListener(_openListener);
    if (_closeSheet && _closeListener != 0) _closeSheet->EndCloseLogic.RemoveListener(_closeListener);
    _openSheet.reset();
    _closeSheet.reset();
    _openListener = 0;
    _closeListener = 0;
}
