/*
 * Supports the record templates with warning lines for bad input and a float conversion for
 * writing.
 */
#include "platform/services/JsonRecord.h"

#include "platform/services/Log.h"

namespace lp::json_detail {

void ReportWrongType(std::string_view record, std::string_view field, std::string_view expected,
                     std::string_view got) {
    Log::Warning(std::string(record) + "." + std::string(field) + ": expected " + std::string(expected) +
                 ", got " + std::string(got) + "; the default is kept");
}

void ReportUnparsable(std::string_view record, std::string_view why) {
    Log::Warning(std::string(record) + ": cannot read the JSON (" + std::string(why) + ")");
}

// Prints the shortest decimal that reads back as the same float, then parses it as a double.
// Infinity and NaN skip the text step, and a failed print falls back to the plain widening cast.
double FloatToDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    if (error != std::errc()) return static_cast<double>(value);
    double result = 0.0;
    std::from_chars(text, end, result);
    return result;
}

}  // namespace lp::json_detail
