#pragma once

#include <string>
#include <utility>

// Amounts of money, diamonds, experience and the like as grouped number texts in the current
// language, optionally scaled with the size suffixes K, M and B.
class ExtensionChangesCurrencyInLocalizationText {
 public:
    // The language code read by the latest call.
    static inline std::string _currentLoc;

    static std::string LocAddAcronym(int active, bool isOtherValues = false, bool isNotConvert = false);
    static std::string LocAddAcronym(double active, bool isOtherValues = false, bool isNotConvert = false);
    static std::string LocAddAcronym(float active, bool isOtherValues = false, bool isNotConvert = false);

    static std::string LocNoAcronym(int active);
    static std::string LocNoAcronym(double active);
    static std::string LocNoAcronym(float active);

    static std::string GetLocValue(double currencyValue, bool isOtherValues, bool isNotConvert);
    static std::string GetLoc(double currencyValue);
    // The scaled value and its suffix; negative values are never scaled.
    static std::pair<double, std::string> GetAddValue(double value, bool isOtherValues);

    static std::string RuConvert(double StartValue);
    static std::string EnConvert(double StartValue);
    static std::string PtConvert(double StartValue);

 private:
    static std::string Convert(const std::string& code, double value);
};
