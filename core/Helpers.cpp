/*
 * Turns bytes into hexadecimal text and back, and tests e-mail addresses against one fixed
 * pattern. Decoding is strict: a single bad character rejects the whole text.
 */
#include "core/Helpers.h"

#include "core/StoreSettings.h"
#include "platform/services/Regex.h"
#include "platform/services/Strings.h"

namespace {

// The address rule as the account forms have always applied it; it needs lookbehind.
constexpr std::string_view kEmailPattern =
    R"(^(?!\.)("([^"\r\\]|\\["\r\\])*"|([-a-z0-9!#$%&'*+/=?^_`{|}~]|(?<!\.)\.)*)(?<!\.)@[a-z0-9][\w\.-]*[a-z0-9]\.[a-z][a-z\.]*[a-z]$)";

}  // namespace

bool Helpers::IsDev() { return StoreSettings::DEV_MODE; }

std::string Helpers::Encryption(std::string_view value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 2);
    // The byte must be unsigned: a signed char from 0x80 up could turn negative and index outside
    // kDigits. The letter "A", 0x41, gives "41".
    for (unsigned char byte : value) {
        out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0x0F]);
    }
    return out;
}

std::optional<std::string> Helpers::TryDecryption(std::string_view value) {
    // Refusing odd lengths first keeps value[i + 1] within the text in the loop below.
    if (value.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(value.size() / 2);
    for (size_t i = 0; i < value.size(); i += 2) {
        const int high = lp::HexDigitValue(value[i]);
        const int low = lp::HexDigitValue(value[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>((high << 4) | low));
    }
    return out;
}

std::string Helpers::Decryption(std::string_view value) { return TryDecryption(value).value_or(""); }

bool Helpers::IsValidEmail(std::string_view email) {
    // Compiled once, on the first call. The pattern lists lower-case letters, so the case option
    // is what lets capitals through.
    static const lp::Regex pattern(kEmailPattern, lp::Regex::Options{.caseInsensitive = true});
    return pattern.FullMatch(email);
}
