/*
 * Keeps the typed e-mail and message, checks both on sending and posts them to the server. The
 * setters feed the stored texts, and SendLetter reads those, not the input fields. A failed check
 * or send leaves the sheet and the texts as they are; a sent letter empties them, closes the sheet
 * and ends the review quest.
 */
#include "player/LSButtonsEvent.h"

#include "core/Helpers.h"
#include "core/HttpClient.h"
#include "core/Snackbar.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/MenuSheetKit.h"
#include "player/PlayerLinks.h"

namespace {
constexpr const char* kSendErrorLog = "Произошла ошибка при отправке отзыва";
}  // namespace

void LSButtonsEvent::Awake() { _snackbarObject = lp::FindObject("SnackbarCanvas"); }

void LSButtonsEvent::FixedUpdate() {
    // The sheet can be closed without ClosePanel, so its burger button is checked against the
    // sheet's real state at each fixed step.
    menukit::HideBurgerWhileClosed(_letterOfSupportSwiperWrapper, _letterOfSupportBtnBurger);
}

void LSButtonsEvent::SetEmail(const std::string& text) {
    _inputEmail = text;
    if (!menukit::IsBlank(text) || Helpers::IsValidEmail(text)) menukit::Show(_errorBlockEmail, false);
}

// Non-blank text hides the message error at once; blank text leaves it as it is until the next
// send.
void LSButtonsEvent::SetMessage(const std::string& text) {
    _inputMessage = text;
    if (!menukit::IsBlank(text)) menukit::Show(_errorBlockMessage, false);
}

lp::Task<void> LSButtonsEvent::SendLetter() {
    // Errors of the previous try are hidden first, so that only the problems of this one show.
    menukit::Show(_errorBlockEmail, false);
    menukit::Show(_errorBlockMessage, false);
    _isValidForm = true;
    // A bad e-mail does not return yet: the message is checked as well, so an empty form shows
    // both errors at once.
    if (const std::string problem = menukit::EmailProblem(_inputEmail); !problem.empty()) {
        menukit::Show(_errorBlockEmail, true);
        _isValidForm = false;
        menukit::SetErrorText(_localizeStringEventEmail, problem);
    }
    if (menukit::IsBlank(_inputMessage)) {
        menukit::Show(_errorBlockMessage, true);
        _isValidForm = false;
        co_return;
    }
    // Reached with a filled message; stops the letter when the e-mail failed above.
    if (!_isValidForm) co_return;

    int status = 0;
    try {
        HttpClient client;
        status = (co_await client.SendLetterAsync(_inputEmail, _inputMessage)).status;
    } catch (const HttpClientException& error) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable,
                          std::string(kSendErrorLog) + " - " + error.what());
        co_return;
    }
    // The request itself went through, but any status other than 1 still counts as a failure.
    if (status != 1) {
        menukit::Snackbar(_snackbarObject, "query_error", menukit::kErrorTable, kSendErrorLog);
        co_return;
    }
    if (_snackbarObject) {
        if (auto* snackbar = _snackbarObject->GetComponent<Snackbar>(); snackbar && snackbar->_messageText)
            lp::Log::Info("snackbarObject-" + snackbar->_messageText->text());
    }
    menukit::Snackbar(_snackbarObject, "send_letter_success", menukit::kMenuTable,
                      "Ваш отзыв успешно отправлен.");
    // Emptied only after a success: the failing paths have returned by now and keep the texts for
    // another try.
    _inputEmail.clear();
    _inputMessage.clear();
    // The inputs go empty too, so what the player sees is what a new letter would send.
    if (_emailField) _emailField->SetText("");
    if (_messageField) _messageField->SetText("");
    ClosePanel();
    // The same quest that FBButtonsEvent ends for a full rating, so either way of leaving a review
    // completes it.
    PlayerLinks::Get().EndQuestSystemTarget("quest_leave_review_about_game");
}

void LSButtonsEvent::ClosePanel() {
    menukit::CloseSheet(_letterOfSupportSwiperWrapper, _letterOfSupportBtnBurger);
}
