/*
 * Drives the account sheet: the exit button starts the routine that leaves the account and then
 * swaps this sheet for the bonus one, while FixedUpdate polls the sheet to refresh the e-mail
 * label.
 */
#include "player/AccountButtonsEvent.h"

#include <exception>
#include <string>

#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "player/ExitFromAccountUser.h"
#include "player/MenuSheetKit.h"

void AccountButtonsEvent::Start() {
    if (!_btnExit) return;
    // The handler holds a Ref and tests it, so a click after the component is gone does nothing.
    lp::Ref<AccountButtonsEvent> self(this);
    _btnExit->onClick.AddListener([self] {
        if (self) self->StartRoutine(self->ExitFromAccount());
    });
}

void AccountButtonsEvent::RenderLabelEmail() {
    if (!_labelEmail) return;
    if (auto* text = _labelEmail->GetComponent<lp::Text>()) text->SetText(menukit::StoredEmail());
}

void AccountButtonsEvent::OpenBonusPanel() {
    menukit::OpenSheet(_bonusSwiperWrapper, _bonusBtnBurger);
    menukit::CloseSheet(_accountSwiperWrapper, _accountBtnBurger);
}

lp::Task<void> AccountButtonsEvent::ExitFromAccount() {
    try {
        co_await ExitFromAccountUser().ExitFromAccount();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ExitFromAccount: ") + error.what());
    }
    OpenBonusPanel();
}

void AccountButtonsEvent::FixedUpdate() {
    const bool open = menukit::IsOpen(_accountSwiperWrapper);
    // The flag makes this run on the change to open only; closing arms it again.
    if (open && !_isRender) {
        _isRender = true;
        RenderLabelEmail();
    } else if (!open && _isRender) {
        _isRender = false;
    }
}
