// The fields of one request as the game sends them: ordered name/value pairs, each name once,
// read from an application/x-www-form-urlencoded body. Every value is untrusted text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lpserver {

class RequestForm {
 public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    RequestForm() = default;
    explicit RequestForm(Fields fields) : fields_(std::move(fields)) {}

    // Decodes a form body; none when it is not a well-formed form: a broken percent escape, text
    // that is not UTF-8, a pair without "=", an empty name or a name given twice.
    static std::optional<RequestForm> Parse(std::string_view body);

    // A form is well formed when its names are non-empty, distinct and UTF-8 like their values.
    bool WellFormed() const;

    const Fields& fields() const { return fields_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string* Find(std::string_view name) const;

    // The field's text, or the fallback when it is missing.
    std::string Text(std::string_view name, std::string_view fallback = "") const;
    // A whole decimal number (optional leading "-"), nothing else around it; none when missing,
    // malformed or out of range.
    std::optional<std::int64_t> Int(std::string_view name) const;
    // A decimal fraction written with "." or "," as its separator; none when not a finite number.
    std::optional<double> Double(std::string_view name) const;
    // Decimals joined by "," with no spaces ("812,813"); none when any entry is not a whole number.
    // An empty field is an empty list.
    std::optional<std::vector<std::int64_t>> IntList(std::string_view name) const;

 private:
    Fields fields_;
};

bool IsValidUtf8(std::string_view text);
std::optional<std::int64_t> ParseInt(std::string_view text);

}  // namespace lpserver
