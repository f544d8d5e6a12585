/*
 * Reduces the device's language tag to one of the three codes the game has and selects it as the
 * locale. The stored code wins, so the device is asked only while none is stored.
 */
#include "core/Language.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/services/IDevice.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"

#include <cctype>

std::string Language::CodeFromSystemLanguage(const std::string& systemLanguage) {
    std::string language;
    // Reads letters up to the first other character: "pt-BR" gives "pt", and "de_DE.UTF-8" gives
    // "de", which ends as "en".
    for (char c : systemLanguage) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "ru" || language == "uk" || language == "be") return RU_ACRONYM;
    if (language == "pt") return PT_ACRONYM;
    return EN_ACRONYM;
}

void Language::Localization() {
    std::string code = GetLanguage();
    if (code.empty()) {
        code = CodeFromSystemLanguage(lp::Services::Device().SystemLanguage());
        PlayerPrefsSafe::SetString(LocAcronym, code);
    }
    lp::Services::Localization().SelectLocale(code);
}

std::string Language::GetLanguage() { return PlayerPrefsSafe::GetString(LocAcronym); }
