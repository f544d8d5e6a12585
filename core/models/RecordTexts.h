#pragma once
// Small text rules the training and quest records share.

#include <string>
#include <string_view>

namespace record_texts {

// Present and not blank after trimming white space.
bool IsFilled(std::string_view text);

// The device's current local time as the current culture's date-time text.
std::string NowText();

}  // namespace record_texts
