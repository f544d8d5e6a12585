/*
 * Keeps the button highlight, the stored language code and the active locale in step. At start
 * InitLoc takes the stored code, or derives one from the device language, and passes it to
 * ChangeLanguage, which makes all three changes. GetLocText reads the stored code on each call, so
 * its answer follows the latest choice.
 */
#include "core/SelectLanguage.h"

#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/IDevice.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

std::string SelectLanguage::GetLocText(const std::string& ru, const std::string& en, const std::string& pt) {
    const std::string code = PlayerPrefsSafe::GetString(LocAcronym);
    if (code == Language::EN_ACRONYM) return en;
    if (code == Language::PT_ACRONYM) return pt;
    return ru;
}

void SelectLanguage::ChangeLanguage(const std::string& lang) {
    lp::Log::Info("ChangeLanguage = " + lang);
    SetActiveBackground(lang);
    // Stored first: bound texts rewrite themselves inside SelectLocale, and those that format
    // numbers read the stored code.
    PlayerPrefsSafe::SetString(LocAcronym, lang);
    lp::Services::Localization().SelectLocale(lang);
}

void SelectLanguage::InitLoc() {
    const bool stored = PlayerPrefsSafe::HasKey(LocAcronym);
    lp::Log::Info(std::string("PlayerPrefsSafe.HasKey(LocAcronym)=") + (stored ? "True" : "False"));
    std::string code;
    if (stored) {
        code = PlayerPrefsSafe::GetString(LocAcronym);
        SetActiveBackground(code);
    } else {
        code = Language::CodeFromSystemLanguage(lp::Services::Device().SystemLanguage());
    }
    // A code derived from the system language is stored by this call too, so the next start finds
    // it and no longer asks the device.
    ChangeLanguage(code);
}

void SelectLanguage::SetActiveBackground(const std::string& lang) {
    const auto paint = [this](const lp::Ref<lp::Image>& button, bool active) {
        // A button that is not set in the scene is skipped, and the others are still painted.
        if (lp::Image* image = button.get()) image->SetSprite(active ? _activeBg : _defaultBg);
    };
    const bool ru = lang == Language::RU_ACRONYM;
    const bool pt = lang == Language::PT_ACRONYM;
    paint(_btnRu, ru);
    paint(_btnPt, pt);
    // English is the fallback highlight: a code that is neither the Russian nor the Portuguese one
    // lights this button.
    paint(_btnEn, !ru && !pt);
}
