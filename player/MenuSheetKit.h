#pragma once
// What the menu's sheets share: a sheet opens with its burger object shown and closes with it
// hidden; forms show localized errors and snackbar messages; the stored account keys.

#include <string>

#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace menukit {

// The table of the menu's texts and form errors, and the one of the shared error messages.
inline const std::string kMenuTable = "LocalizationMenu";
inline const std::string kErrorTable = "ExceptionError";
// The log line the account requests write for status -1 when there is no snackbar.
inline const std::string kQueryErrorLog = "Произошла ошибка. Неверные параметры запроса.";

void OpenSheet(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger);
void CloseSheet(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger);
bool IsOpen(const lp::Ref<SliderPanel>& sheet);
// Hides the burger object while its sheet is not open (the physics-tick rule of every sheet).
void HideBurgerWhileClosed(const lp::Ref<SliderPanel>& sheet, const lp::Ref<lp::GameObject>& burger);
void Show(const lp::Ref<lp::GameObject>& object, bool shown);

// The entry of a table on the snackbar; without a snackbar object the line is logged instead.
void Snackbar(const lp::Ref<lp::GameObject>& snackbarObject, const std::string& key, const std::string& table,
              const std::string& logWithout);
// Points a localized error text at an entry of the menu table.
void SetErrorText(const lp::Ref<LocalizeStringEvent>& text, const std::string& key);

// What a form's e-mail check finds: "" for a valid address, else the menu table's entry the
// e-mail error shows ("message_text_required_field" when blank, "email_not_valid" otherwise).
std::string EmailProblem(const std::string& email);

std::string StoredUid();
std::string StoredEmail();
bool IsBlank(const std::string& text);

}  // namespace menukit
