/*
 * Asks the localization service afresh at each call and keeps no text.
 */
#include "story/LocalizedStringReference.h"

#include "platform/services/Localization.h"
#include "platform/services/Services.h"

std::string LocalizedStringReference::GetLocalizedString() const {
    return lp::Services::Localization().Get(table, entry);
}
