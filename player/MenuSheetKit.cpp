/*
 * Shared steps of the menu's sheets: a sheet and its burger button open and close as a pair, and
 * form errors travel as text keys of the menu table. Empty references are allowed throughout and
 * skip just their own step, so a scene may leave parts out.
 */
#include "player/MenuSheetKit.h"

#include "core/Helpers.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Snackbar.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "player/PlayerConst.h"

namespace menukit {

void OpenSheet(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger) {
    if (sheet) sheet->OpenPanel();
    // Runs even without a sheet. HideBurgerWhileClosed would hide the button again, since a
    // missing sheet counts as closed.
    Show(burger, true);
}

void CloseSheet(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger) {
    if (sheet) sheet->ClosePanel();
    Show(burger, false);
}

bool IsOpen(const lp::Ref<SliderPanel>& sheet) { return sheet && sheet->IsOpen(); }

void HideBurgerWhileClosed(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger) {
    if (!IsOpen(sheet) && burger && burger->activeSelf()) burger->SetActive(false);
}

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    // SetActive is called only on a real change, because Menu comes through here at every fixed
    // step.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void Snackbar(const lp::Ref<lp::GameObject>& snackbarObject, const std::string& key, const std::string& table,
              const std::string& logWithout) {
    ::Snackbar* snackbar = snackbarObject ? snackbarObject->GetComponent<::Snackbar>() : nullptr;
    // Without a snackbar the message goes to the log instead, so the outcome still leaves a trace.
    if (snackbar == nullptr) {
        lp::Log::Info(logWithout);
        return;
    }
    snackbar->OpenSnackbar("", key, table);
}

void SetErrorText(const lp::Ref<LocalizeStringEvent>& text, const std::string& key) {
    if (text) text->SetEntry(kMenuTable, key);
}

// Returns a text key, or "" when the address passes. Blank is tested first, so "  " is reported as
// a required field and not as an invalid address.
std::string EmailProblem(const std::string& email) {
    if (IsBlank(email)) return "message_text_required_field";
    if (!Helpers::IsValidEmail(email)) return "email_not_valid";
    return "";
}

std::string StoredUid() { return PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID); }

std::string StoredEmail() { return PlayerPrefsSafe::GetString(PlayerConst::PLAYER_EMAIL); }

// Text made only of whitespace counts as blank, since it is trimmed before the test.
bool IsBlank(const std::string& text) { return lp::Trim(text).empty(); }

}  // namespace menukit
