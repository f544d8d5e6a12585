/*
 * Keeps form fields as an ordered list and converts them to and from a URL-encoded body. Encode
 * escapes each name and value before adding separators, and Decode splits at the separators before
 * unescaping, so an "&" or "=" inside a value survives the round trip.
 */
#include "platform/services/Http.h"

#include <optional>

#include "platform/services/Strings.h"

namespace lp {
std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "ConnectionError";
}

Form& Form::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

// The pointer goes into fields_, so a later Add may reallocate the vector and leave it dangling.
const std::string* Form::Find(std::string_view name) const {
    for (const auto& [key, value] : fields_) {
        if (key == name) return &value;
    }
    return nullptr;
}

std::string Form::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and its shift would index
        // outside kHex; as unsigned it gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both digits must exist: in "a%2" the "%" is at 1 and 1 + 2 reaches the size 3, so
            // decoding fails.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexDigitValue(text[i + 1]);
            const int lo = HexDigitValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string Form::Encode() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Even an empty name and value add "=", so the body is empty only before the first field.
        if (!body.empty()) body.push_back('&');
        body += PercentEncode(name);
        body.push_back('=');
        body += PercentEncode(value);
    }
    return body;
}

// Empty pairs are skipped and duplicates kept, while one bad escape rejects the whole form:
// "a=1&&b" gives a = "1" and b = "".
std::optional<Form> Form::Decode(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) continue;
        // Only the first "=" separates, so "k=a=b" has the value "a=b".
        const size_t eq = pair.find('=');
        auto name = PercentDecode(pair.substr(0, eq));
        auto value = PercentDecode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
        if (!name || !value) return std::nullopt;
        form.Add(std::move(*name), std::move(*value));
    }
    return form;
}

}  // namespace lp
