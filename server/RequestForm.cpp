/*
 * Turns a form body into checked name/value pairs and reads typed values from them. Parse splits
 * and decodes the body, then WellFormed refuses the whole form if one field breaks a rule. The
 * typed getters all look fields up through Find and report bad text as no value, so callers decide
 * what a missing or malformed field means.
 */
#include "server/RequestForm.h"

#include <charconv>
#include <cmath>
#include <set>

#include "platform/services/Http.h"

namespace lpserver {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text is refused before the loop reads past it.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 130, then 8364,
            // which is U+20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end check refuses it.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<RequestForm> RequestForm::Parse(std::string_view body) {
    Fields fields;
    std::size_t start = 0;
    while (!body.empty()) {
        std::size_t amp = body.find('&', start);
        std::string_view pair = body.substr(start, amp == std::string_view::npos ? body.npos : amp - start);
        std::size_t eq = pair.find('=');
        // An empty body gives an empty form, but an empty pair is refused, so "a=1&" fails on the
        // piece after its last "&".
        if (eq == std::string_view::npos) return std::nullopt;
        // Decoding comes after splitting, so an escaped "&" or "=" stays part of its name or
        // value. Only the first "=" separates them.
        auto name = lp::PercentDecode(pair.substr(0, eq));
        auto value = lp::PercentDecode(pair.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    RequestForm form(std::move(fields));
    if (!form.WellFormed()) return std::nullopt;
    return form;
}

bool RequestForm::WellFormed() const {
    // The views point into fields_, which stays unchanged during the check. Names are compared
    // decoded, so "a=1&%61=2" counts as a duplicate.
    std::set<std::string_view> seen;
    for (const auto& [name, value] : fields_) {
        if (name.empty() || !IsValidUtf8(name) || !IsValidUtf8(value)) return false;
        if (!seen.insert(name).second) return false;
    }
    return true;
}

const std::string* RequestForm::Find(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field.first == name) return &field.second;
    }
    return nullptr;
}

std::string RequestForm::Text(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

std::optional<std::int64_t> RequestForm::Int(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) return std::nullopt;
    return ParseInt(*value);
}

std::optional<double> RequestForm::Double(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value || value->empty()) return std::nullopt;
    std::string text = *value;
    // The game writes some fractions in the device culture, with a decimal comma.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    double result = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
    // from_chars also accepts "inf" and "nan", hence the finite check. Two separators, as in
    // "1,234.5", leave unread text and fail.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::vector<std::int64_t>> RequestForm::IntList(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) return std::nullopt;
    std::vector<std::int64_t> ids;
    if (value->empty()) return ids;
    std::string_view rest = *value;
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma the substring runs to the end, giving the last entry. A trailing comma,
        // as in "812,", leaves an empty entry that refuses the list.
        auto id = ParseInt(rest.substr(0, comma));
        if (!id) return std::nullopt;
        ids.push_back(*id);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace lpserver
