/*
 * Holds one table of replaceable calls, which Get builds on first use and hands out by mutable
 * reference, so a replaced entry takes effect for later calls through the table. The defaults that
 * reach core code look up their target at the time of the call, not when the table is built.
 */
#include "core/FeatureLinks.h"

#include "core/AudioManager.h"
#include "core/GameSettings.h"
#include "core/InternetMonitoring.h"
#include "core/Language.h"
#include "core/RegistrationVisit.h"
#include "core/Snackbar.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace {

FeatureLinks MakeDefaults() {
    FeatureLinks links;
    links.Viziting = [](const std::string& scene, bool isScene) {
        RegistrationVisit::Viziting(scene, isScene);
    };
    links.Localization = [] { Language::Localization(); };
    // Into higher layers: nothing until the composition root connects the features.
    links.GetNoGettingDataUser = [] {};
    links.InitGameSettings = [] { GameSettings::Instance()->InitGameSettings(); };
    links.StartInternetMonitoring = [](lp::GameObject& monitoring, const std::string& typeAction) {
        if (auto* watch = monitoring.GetComponent<InternetMonitoring>())
            watch->StartInternetMonitoring(typeAction);
    };
    // Calling an empty std::function throws, so entries without a target here get real functions
    // that do nothing.
    links.SetClientsideData = [](const std::string&, const std::string&, bool) {};
    links.CreateGuest = [] {};
    links.IsIQTestSaved = [] { return false; };
    links.PlayMusic = [](const std::string& name) {
        // Without a live audio manager the request is dropped, not kept for later.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(name);
    };
    links.OpenSnackbar = [](lp::GameObject& canvas, const std::string& message, const std::string& key,
                            const std::string& table) {
        // A canvas object that carries no Snackbar component makes this a silent no-op.
        if (Snackbar* snackbar = canvas.GetComponent<Snackbar>()) snackbar->OpenSnackbar(message, key, table);
    };
    return links;
}

}  // namespace

FeatureLinks& FeatureLinks::Get() {
    static FeatureLinks links = MakeDefaults();
    return links;
}
