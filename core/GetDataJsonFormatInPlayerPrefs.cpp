#include "core/GetDataJsonFormatInPlayerPrefs.h"

#include "core/Helpers.h"

bool GetDataJsonFormatInPlayerPrefs::ConvertData(std::string_view text) {
    const std::string_view trimmed = Helpers::Trim(text);
    return !trimmed.empty() && trimmed != "{}";
}
