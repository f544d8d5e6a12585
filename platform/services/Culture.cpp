/*
 * Formats and parses dates and numbers by the rules of four fixed cultures. Each culture is a
 * static object holding its separators, and its id selects the date layout; one global pointer
 * holds the culture in use. Parsing works on a string_view that small readers shorten from the
 * front, and a text counts as read only when nothing is left over. Number formatting lets the C
 * and C++ libraries produce digits with a point, then puts in the culture's own separators.
 */
#include "platform/services/Culture.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/services/Strings.h"

namespace lp {
namespace {

// Null until Current or SetCurrent runs. Only the address is kept, so a culture passed to
// SetCurrent must outlive its use.
const Culture* g_current = nullptr;

// Reads 1 to maxDigits digits; false when none.
bool ReadNumber(std::string_view& text, int maxDigits, int& out) {
    // Digits beyond maxDigits stay in the text for the caller to trip over: with a limit of 2,
    // "123" gives 12 and leaves "3". When there is no digit, the text is untouched and `out` is 0.
    int digits = 0;
    int value = 0;
    while (digits < maxDigits && !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    out = value;
    return digits > 0;
}

// Consumes only on a match, so callers can try one character after another on the same text.
bool Eat(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// "H:mm[:ss[.fffffff]]" into hour, minute, second and millisecond.
bool ReadTime(std::string_view& text, int& hour, int& minute, int& second, int& millisecond) {
    // Zeroed first because seconds and fraction may be absent. Ranges are not checked here:
    // "99:99" reads as hour 99, minute 99.
    second = 0;
    millisecond = 0;
    if (!ReadNumber(text, 2, hour) || !Eat(text, ':') || !ReadNumber(text, 2, minute)) return false;
    if (Eat(text, ':')) {
        if (!ReadNumber(text, 2, second)) return false;
        if (Eat(text, '.')) {
            int digits = 0;
            int value = 0;
            while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
                // Digits after the third are consumed but dropped, not rounded: ".1239" gives 123.
                if (digits < 3) value = value * 10 + (text.front() - '0');
                ++digits;
                text.remove_prefix(1);
            }
            if (digits == 0) return false;
            // Short fractions are scaled up to milliseconds: ".5" reads as 5 and becomes 500.
            for (int i = digits; i < 3; ++i) value *= 10;
            millisecond = value;
        }
    }
    return true;
}

// `digits` is how many were typed, not the size of the number: "49" gives 2049 and "50" gives
// 1950, but "0049" stays 49.
int ExpandYear(int year, int digits) {
    if (digits > 2) return year;
    return year <= 49 ? 2000 + year : 1900 + year;
}

std::optional<DateTime> ParseIso(std::string_view text) {
    int year, month, day, hour = 0, minute = 0, second = 0, ms = 0;
    std::string_view rest = text;
    // The drop in length shows how many digits the year took; it must be exactly four. The minimum
    // of ten characters refuses "2024-1-5" alone, though "2024-1-5 7:41" is long enough and is
    // read.
    if (rest.size() < 10 || !ReadNumber(rest, 4, year) || text.size() - rest.size() != 4) return std::nullopt;
    if (!Eat(rest, '-') || !ReadNumber(rest, 2, month) || !Eat(rest, '-') || !ReadNumber(rest, 2, day)) {
        return std::nullopt;
    }
    if (!rest.empty()) {
        if (!Eat(rest, 'T') && !Eat(rest, ' ')) return std::nullopt;
        SkipBlanks(rest);
        if (!ReadTime(rest, hour, minute, second, ms)) return std::nullopt;
    }
    if (!rest.empty()) return std::nullopt;
    return DateTime::FromParts(year, month, day, hour, minute, second, ms);
}

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture culture(Id::Invariant, "", ".", ",");
    return culture;
}

const Culture& Culture::RuRU() {
    // The group mark is a no-break space, which takes two bytes in UTF-8; this is why separators
    // are kept as strings and not as single characters.
    static const Culture culture(Id::RuRU, "ru-RU", ",", "\u00A0");
    return culture;
}

const Culture& Culture::EnUS() {
    static const Culture culture(Id::EnUS, "en-US", ".", ",");
    return culture;
}

const Culture& Culture::PtBR() {
    static const Culture culture(Id::PtBR, "pt-BR", ",", ".");
    return culture;
}

const Culture* Culture::Find(std::string_view name) {
    for (const Culture* culture : {&Invariant(), &RuRU(), &EnUS(), &PtBR()}) {
        // The match is exact, including case: "ru-ru" finds nothing.
        if (culture->name() == name) return culture;
    }
    return nullptr;
}

const Culture& Culture::FromLocale(std::string_view locale) {
    // Only the language counts, so "pt_PT.UTF-8" gives pt-BR. Without any of these marks the whole
    // text is the language.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
    if (language == "ru") return RuRU();
    if (language == "en") return EnUS();
    if (language == "pt") return PtBR();
    return Invariant();
}

const Culture& Culture::FromSystem() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is passed over. The first one with a value decides,
        // even if its language is unknown and gives the invariant culture.
        if (value && *value) return FromLocale(value);
    }
    return Invariant();
}

const Culture& Culture::Current() {
    // Looked up once and kept, so later changes to the environment have no effect.
    if (!g_current) g_current = &FromSystem();
    return *g_current;
}

void Culture::SetCurrent(const Culture& culture) { g_current = &culture; }

std::string Culture::FormatDateTime(const DateTime& moment) const {
    char year[8];
    std::snprintf(year, sizeof(year), "%04d", moment.year());
    const std::string seconds = TwoDigits(moment.second());
    const std::string minutes = TwoDigits(moment.minute());
    switch (id_) {
        case Id::RuRU:
            return TwoDigits(moment.day()) + "." + TwoDigits(moment.month()) + "." + std::string(year) + " " +
                   std::to_string(moment.hour()) + ":" + minutes + ":" + seconds;
        case Id::EnUS: {
            // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
            const int hour12 = moment.hour() % 12 == 0 ? 12 : moment.hour() % 12;
            return std::to_string(moment.month()) + "/" + std::to_string(moment.day()) + "/" + year + " " +
                   std::to_string(hour12) + ":" + minutes + ":" + seconds +
                   (moment.hour() < 12 ? " AM" : " PM");
        }
        case Id::PtBR:
            return TwoDigits(moment.day()) + "/" + TwoDigits(moment.month()) + "/" + year + " " +
                   TwoDigits(moment.hour()) + ":" + minutes + ":" + seconds;
        case Id::Invariant:
            break;
    }
    return TwoDigits(moment.month()) + "/" + TwoDigits(moment.day()) + "/" + year + " " +
           TwoDigits(moment.hour()) + ":" + minutes + ":" + seconds;
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
    text = Trim(text);
    // ISO goes first in every culture. It cannot take over a culture's own form, since that has a
    // separator after at most two digits where ISO needs four.
    if (auto iso = ParseIso(text)) return iso;

    const char separator = id_ == Id::RuRU ? '.' : '/';
    const bool dayFirst = id_ == Id::RuRU || id_ == Id::PtBR;
    std::string_view rest = text;
    int first, second, year;
    if (!ReadNumber(rest, 2, first) || !Eat(rest, separator) || !ReadNumber(rest, 2, second) ||
        !Eat(rest, separator)) {
        return std::nullopt;
    }
    const size_t before = rest.size();
    if (!ReadNumber(rest, 4, year)) return std::nullopt;
    // The digit count must come from the text consumed, because the number alone cannot tell "24"
    // from "0024".
    year = ExpandYear(year, static_cast<int>(before - rest.size()));
    const int day = dayFirst ? first : second;
    const int month = dayFirst ? second : first;

    int hour = 0, minute = 0, sec = 0, ms = 0;
    if (!rest.empty()) {
        if (rest.front() != ' ') return std::nullopt;
        SkipBlanks(rest);
        if (!ReadTime(rest, hour, minute, sec, ms)) return std::nullopt;
        SkipBlanks(rest);
        // Where a culture writes AM/PM the marker is required for 12-hour values only.
        if (id_ == Id::EnUS || id_ == Id::Invariant) {
            const bool am = rest == "AM" || rest == "am";
            const bool pm = rest == "PM" || rest == "pm";
            if (am || pm) {
                if (hour < 1 || hour > 12) return std::nullopt;
                // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM
                // gives 12, 7 PM gives 19. The marker is then cleared so the check for leftovers
                // passes; in the other cultures it stays and the text is refused.
                hour = hour % 12 + (pm ? 12 : 0);
                rest = {};
            }
        }
        if (!rest.empty()) return std::nullopt;
    }
    return DateTime::FromParts(year, month, day, hour, minute, sec, ms);
}

std::string Culture::FormatDouble(double value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which compares equal to 0.0 and would otherwise print as "-0".
    if (value == 0.0) return "0";
    char text[40];
    std::snprintf(text, sizeof(text), "%.15G", value);
    std::string out(text);
    if (const size_t dot = out.find('.'); dot != std::string::npos) {
        out.replace(dot, 1, decimal_);
    }
    return out;
}

std::string Culture::FormatFloat(float value) const {
    // Infinities and NaN have no digits to count; FormatDouble has the words for them.
    if (!std::isfinite(value)) return FormatDouble(value);
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (written.ec != std::errc()) return FormatDouble(value);
    // Cut at the exponent so that its digits are not counted as digits of the number.
    const std::string_view digits(text, static_cast<size_t>(std::find(text, written.ptr, 'e') - text));
    // Beyond the digits a float holds for sure (FLT_DIG), the last ones are the noise of float
    // arithmetic (-0.15f + 0.02f reads back only from "-0.13000001"): rounded away.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (std::count_if(digits.begin(), digits.end(), isDigit) > FLT_DIG) {
        // The precision counts digits after the point, so FLT_DIG - 1 gives six with the one
        // before it: "-1.3000001e-01" becomes "-1.30000e-01", shown as "-0.13".
        written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, FLT_DIG - 1);
        if (written.ec != std::errc()) return FormatDouble(value);
    }
    // At most six digits: the double read from them keeps exactly those in FormatDouble's
    // fifteen.
    double shown = value;
    std::from_chars(text, written.ptr, shown);
    return FormatDouble(shown);
}

std::string Culture::FormatFixed(double value, int decimals) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 15);
    // printf rounds the exact binary value correctly but an exact tie to even; a tie is found in
    // the exact digits (every double's expansion ends well within 60 more places at these
    // magnitudes) and pushed away from zero.
    char digits[512];
    // The absolute value keeps the sign out of the digits. The buffer holds the longest case: 309
    // whole digits, the point and 75 places.
    std::snprintf(digits, sizeof(digits), "%.*f", decimals + 60, std::fabs(value));
    const std::string_view exact(digits);
    const size_t dot = exact.find('.');
    const std::string_view rest = exact.substr(dot + 1 + static_cast<size_t>(decimals));
    // A tie is a 5 followed by nothing but zeros. 0.25 to one place leaves "5000..." and is one;
    // 0.35 is stored slightly below its name, leaves "4999..." and is left to printf, which gives
    // 0.3.
    if (rest.size() > 1 && rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos) {
        const double scale = std::pow(10.0, decimals);
        // For 0.25 the scaled value is 2.5, its floor 2, plus one 3, so 0.3. Working on the
        // absolute value and restoring the sign sends -0.25 to -0.3, away from zero.
        value = std::copysign((std::floor(std::fabs(value) * scale) + 1) / scale, value);
    }
    char text[512];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    std::string out(text);
    if (const size_t point = out.find('.'); point != std::string::npos) out.replace(point, 1, decimal_);
    return out;
}

double Culture::RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    const double scaled = value * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (std::fabs(scaled) >= 4503599627370496.0) return value;
    // Floor, not truncation, keeps the fraction from 0 up to 1 for negative values as well: -2.5
    // gives floor -3 and fraction 0.5.
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    double rounded = floor;
    // At a tie the odd floor moves up and the even one stays, so the result is even: -3 moves to
    // -2, while 72.5 stays at 72.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    return rounded / scale;
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::string normal;
    normal.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The culture's separator becomes the point strtod expects. Anything outside digits, signs
        // and the exponent letter is refused, which includes group separators, a "." in ru-RU, and
        // the words and hex forms strtod itself would accept.
        if (text.substr(i, decimal_.size()) == decimal_) {
            normal.push_back('.');
            i += decimal_.size() - 1;
        } else if (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '+' ||
                   text[i] == 'e' || text[i] == 'E') {
            normal.push_back(text[i]);
        } else {
            return std::nullopt;
        }
    }
    char* end = nullptr;
    const double value = std::strtod(normal.c_str(), &end);
    // Characters may be valid one by one and still form no number: "1.2.3" stops strtod early. A
    // value too large, such as "1e999", comes back infinite and is refused too.
    if (end != normal.c_str() + normal.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Culture::GroupedWhole(double value, std::string_view separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Rounded from the 15 significant digits a double's text holds, so 0.49999999999999994
    // reads as 0.5 and rounds up, as the game's number texts always have.
    char text[40];
    // One digit before the point and 14 after make the 15. 12345.5 prints as
    // "1.23455000000000e+04": exponent 4, so five whole digits, "12345", and the next digit, 5,
    // rounds up to 12346.
    std::snprintf(text, sizeof(text), "%.14e", std::fabs(value));
    std::string digits;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (std::isdigit(static_cast<unsigned char>(*p))) digits.push_back(*p);
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    const int wholeDigits = exponent + 1;

    std::string whole;
    bool roundUp = false;
    if (wholeDigits <= 0) {
        // Below one, only the first decimal place can round up. 0.5 has exponent -1, so
        // wholeDigits is 0 and its 5 gives 1; 0.05 has wholeDigits -1 and gives 0.
        roundUp = wholeDigits == 0 && digits[0] >= '5';
        whole.push_back('0');
    } else {
        for (int i = 0; i < wholeDigits; ++i) {
            // Places beyond the 15 known digits are filled with zeros.
            whole.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0');
        }
        roundUp =
            wholeDigits < static_cast<int>(digits.size()) && digits[static_cast<size_t>(wholeDigits)] >= '5';
    }
    if (roundUp) {
        // Adds one in decimal text, carrying through nines. 999.5 turns "999" into "000", the
        // index runs below zero, and the 1 put in front makes "1000".
        int i = static_cast<int>(whole.size()) - 1;
        for (; i >= 0; --i) {
            if (whole[static_cast<size_t>(i)] == '9') {
                whole[static_cast<size_t>(i)] = '0';
            } else {
                ++whole[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) whole.insert(whole.begin(), '1');
    }

    std::string out;
    // Tested after rounding, so -0.4 gives "0" and not "-0".
    if (value < 0 && whole != "0") out.push_back('-');
    const size_t n = whole.size();
    for (size_t i = 0; i < n; ++i) {
        // Counted from the right: in "12345" three digits remain at index 2, giving "12 345". The
        // test for i > 0 keeps "123" from starting with a separator.
        if (i > 0 && (n - i) % 3 == 0) out.append(separator);
        out.push_back(whole[i]);
    }
    return out;
}

}  // namespace lp
