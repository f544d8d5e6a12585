/*
 * Puts the stored e-mail into its input, leaving the text alone when none is stored.
 */
#include "player/ReadInputPlayer.h"

#include <string>

#include "platform/services/Strings.h"
#include "player/MenuSheetKit.h"

void ReadInputPlayer::OnEnable() {
    const std::string email(lp::Trim(menukit::StoredEmail()));
    if (!email.empty() && _inputField) _inputField->SetText(email);
}
