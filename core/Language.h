#pragma once

#include <string>

// The game's language: one code in the protected store decides every text.
class Language {
 public:
    static inline const std::string RU_ACRONYM = "ru";
    static inline const std::string EN_ACRONYM = "en";
    static inline const std::string PT_ACRONYM = "pt";
    static inline const std::string LocAcronym = "Language";

    // Applies the language at start: the stored code, else the one of the device's system language
    // (stored at once), selected in the localization service.
    static void Localization();
    static std::string GetLanguage();

    // "ru" for Russian, Ukrainian and Belarusian, "pt" for Portuguese, "en" for anything else. Takes a
    // language tag such as "uk", "pt-BR" or "de_DE.UTF-8".
    static std::string CodeFromSystemLanguage(const std::string& systemLanguage);
};
