#include "core/ExtensionChangesCurrencyInLocalizationText.h"

#include "core/Language.h"
#include "core/LocalizationConst.h"
#include "platform/services/Log.h"

#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

// "N0": the nearest whole number (a half goes away from zero) with thousands grouped.
std::string GroupedWhole(double value, const std::string& separator)
{
    if (!std::isfinite(value))
        return "0";
    const double rounded = std::round(value);
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string text = digits;
    std::string out;
    if (rounded < 0)
        out += '-';
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && (text.size() - i) % 3 == 0)
            out += separator;
        out += text[i];
    }
    return out;
}

bool KnownCode(const std::string& code)
{
    return code == Language::RU_ACRONYM || code == Language::EN_ACRONYM || code == Language::PT_ACRONYM;
}

} // namespace

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(int active, bool isOtherValues, bool isNotConvert)
{
    return GetLocValue(static_cast<double>(active), isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(double active, bool isOtherValues, bool isNotConvert)
{
    return GetLocValue(active, isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(float active, bool isOtherValues, bool isNotConvert)
{
    return GetLocValue(static_cast<double>(active), isOtherValues, isNotConvert);
}

std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(int active) { return GetLoc(active); }
std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(double active) { return GetLoc(active); }
std::string ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(float active) { return GetLoc(active); }

std::string ExtensionChangesCurrencyInLocalizationText::GetLocValue(double currencyValue, bool isOtherValues, bool isNotConvert)
{
    _currentLoc = LocalizationConst::GetLoc();
    if (!KnownCode(_currentLoc)) {
        lp::Log::Error("ERROR NO LOC ACRONYM");
        return "";
    }
    double value = currencyValue;
    std::string suffix;
    if (!isNotConvert)
        std::tie(value, suffix) = GetAddValue(currencyValue, isOtherValues);
    return Convert(_currentLoc, value) + suffix;
}

std::string ExtensionChangesCurrencyInLocalizationText::GetLoc(double currencyValue)
{
    _currentLoc = LocalizationConst::GetLoc();
    if (!KnownCode(_currentLoc))
        return "";
    return Convert(_currentLoc, currencyValue);
}

std::pair<double, std::string> ExtensionChangesCurrencyInLocalizationText::GetAddValue(double value, bool isOtherValues)
{
    _currentLoc = LocalizationConst::GetLoc();
    const bool ru = _currentLoc == Language::RU_ACRONYM;
    if (value >= 1'000'000'000.0)
        return {value / 1'000'000'000.0, ru ? " B" : "B"};
    if (value >= 1'000'000.0)
        return {value / 1'000'000.0, ru ? " M" : "M"};
    if (value >= (isOtherValues ? 10'000.0 : 100'000.0))
        return {value / 1'000.0, "K"};
    return {value, ""};
}

std::string ExtensionChangesCurrencyInLocalizationText::RuConvert(double StartValue)
{
    return GroupedWhole(StartValue, " ");
}

std::string ExtensionChangesCurrencyInLocalizationText::EnConvert(double StartValue)
{
    return GroupedWhole(StartValue, ",");
}

std::string ExtensionChangesCurrencyInLocalizationText::PtConvert(double StartValue)
{
    return GroupedWhole(StartValue, ".");
}

std::string ExtensionChangesCurrencyInLocalizationText::Convert(const std::string& code, double value)
{
    if (code == Language::RU_ACRONYM)
        return RuConvert(value);
    if (code == Language::PT_ACRONYM)
        return PtConvert(value);
    return EnConvert(value);
}
