/*
 * Tells filled text from blank and turns the clock's time into text.
 */
#include "core/models/RecordTexts.h"

#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Services.h"

namespace record_texts {

bool IsFilled(std::string_view text) {
    // One character outside these six is enough; an empty text finds none and gives false.
    return text.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos;
}

std::string NowText() { return lp::Culture::Current().FormatDateTime(lp::Services::Clock().Now()); }

}  // namespace record_texts
