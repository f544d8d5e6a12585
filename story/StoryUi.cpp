#include "story/StoryUi.h"

#include <charconv>
#include <cstdlib>

#include "platform/services/Culture.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"

namespace storyui {

std::string FloatText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const double shortest =
        error == std::errc() ? std::strtod(std::string(buffer, end).c_str(), nullptr) : value;
    return lp::Culture::Current().FormatDouble(shortest);
}

std::string Loc(const std::string& table, const std::string& entry) {
    return lp::Services::Localization().Get(table, entry);
}

}  // namespace storyui
