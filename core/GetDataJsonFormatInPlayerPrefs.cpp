/*
 * Decides whether a stored text holds a record worth parsing, before any parser runs.
 */
#include "core/GetDataJsonFormatInPlayerPrefs.h"

#include "platform/services/Strings.h"

// With blanks trimmed first, " {} " counts as empty, while "[]" or "{ }" passes and is left to the
// parser.
bool GetDataJsonFormatInPlayerPrefs::ConvertData(std::string_view text) {
    const std::string_view trimmed = lp::Trim(text);
    return !trimmed.empty() && trimmed != "{}";
}
