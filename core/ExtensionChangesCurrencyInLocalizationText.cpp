/*
 * Formats amounts as whole numbers with the thousands separator of the current language, with or
 * without a size suffix. The LocAddAcronym overloads lead to GetLocValue, which can scale the
 * amount through GetAddValue before formatting; the LocNoAcronym overloads lead to GetLoc, which
 * does not scale. Both paths read the language again on each call into the shared _currentLoc and
 * return an empty text for an unknown code.
 */
#include "core/ExtensionChangesCurrencyInLocalizationText.h"

#include "core/Language.h"
#include "core/LocalizationConst.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"

#include <tuple>

namespace {

// Convert formats any code other than the Russian and Portuguese ones as English, so unknown codes
// have to be stopped before they reach it.
bool KnownCode(const std::string& code) {
    return code == Language::RU_ACRONYM || code == Language::EN_ACRONYM || code == Language::PT_ACRONYM;
}

}  // namespace

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(int active, bool isOtherValues,
                                                                      bool isNotConvert) {
    return GetLocValue(static_cast<double>(active), isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(double active, bool isOtherValues,
                                                                      bool isNotConvert) {
    return GetLocValue(active, isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(float active, bool isOtherValues,
                                                                      bool isNotConvert) {
    return GetLocValue(static_cast<double>(active), isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(int active) { return GetLoc(active); }
std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(double active) { return GetLoc(active); }
std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(float active) { return GetLoc(active); }

std::string ExtensionChangesCurrencyInLocalizationText::GetLocValue(double currencyValue, bool isOtherValues,
                                                                    bool isNotConvert) {
    _currentLoc = LocalizationConst::GetLoc();
    if (!KnownCode(_currentLoc)) {
        lp::Log::Error("ERROR NO LOC ACRONYM");
        return "";
    }
    double value = currencyValue;
    std::string suffix;
    // Scaling comes before formatting, and the formatter writes whole numbers, so the fraction
    // left by the division is not shown: 1,234,567 in English is scaled to 1.234567 and comes out
    // as 1M. With isNotConvert the value keeps its full length and the suffix stays empty.
    if (!isNotConvert) std::tie(value, suffix) = GetAddValue(currencyValue, isOtherValues);
    return Convert(_currentLoc, value) + suffix;
}

std::string ExtensionChangesCurrencyInLocalizationText::GetLoc(double currencyValue) {
    _currentLoc = LocalizationConst::GetLoc();
    // Unlike GetLocValue, this returns the empty text for an unknown language without an error
    // line.
    if (!KnownCode(_currentLoc)) return "";
    return Convert(_currentLoc, currencyValue);
}

std::pair<double, std::string> ExtensionChangesCurrencyInLocalizationText::GetAddValue(double value,
                                                                                       bool isOtherValues) {
    // Reads the language itself, since this method is public and can be called without
    // GetLocValue.
    _currentLoc = LocalizationConst::GetLoc();
    const bool ru = _currentLoc == Language::RU_ACRONYM;
    // The largest threshold has to be tested first, because a billion would also pass the smaller
    // ones. Russian puts a blank before B and M, while K is attached directly in all languages.
    if (value >= 1'000'000'000.0) return {value / 1'000'000'000.0, ru ? " B" : "B"};
    if (value >= 1'000'000.0) return {value / 1'000'000.0, ru ? " M" : "M"};
    // isOtherValues lowers the start of K from 100,000 to 10,000: 25,000 becomes 25K with the flag
    // and stays 25,000 without it.
    if (value >= (isOtherValues ? 10'000.0 : 100'000.0)) return {value / 1'000.0, "K"};
    return {value, ""};
}

// Every culture writes "N0" as digits grouped by three with its own separator, so replacing the
// separator gives the same text whichever culture the device runs in.
std::string ExtensionChangesCurrencyInLocalizationText::RuConvert(double StartValue) {
    return lp::Culture::GroupedWhole(StartValue, " ");
}

std::string ExtensionChangesCurrencyInLocalizationText::EnConvert(double StartValue) {
    return lp::Culture::GroupedWhole(StartValue, ",");
}

std::string ExtensionChangesCurrencyInLocalizationText::PtConvert(double StartValue) {
    return lp::Culture::GroupedWhole(StartValue, ".");
}

std::string ExtensionChangesCurrencyInLocalizationText::Convert(const std::string& code, double value) {
    if (code == Language::RU_ACRONYM) return RuConvert(value);
    if (code == Language::PT_ACRONYM) return PtConvert(value);
    return EnConvert(value);
}
