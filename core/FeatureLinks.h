#pragma once
// The calls that start-up and the server client make into features that live elsewhere in the
// game: visit reports, language, game settings, the boot preload, the connection watch, the
// player's assets, music and the snackbar. Each entry starts as a stand-in that does nothing
// (or only logs); the owning feature points it at its own code. Tests may replace an entry and
// must put the old one back.

#include <functional>
#include <string>

namespace lp {
class GameObject;
}

struct FeatureLinks {
    // RegistrationVisit::Viziting: report a screen (isScene) or a one-off event.
    std::function<void(const std::string& scene, bool isScene)> Viziting;
    // Language::Localization: choose and apply the language.
    std::function<void()> Localization;
    // Main::GetNoGettingDataUser: start the loaders of user data not yet on the device and
    // initialise the player where the saved scene needs it.
    std::function<void()> GetNoGettingDataUser;
    // GameSettings::InitGameSettings: the fire-and-forget settings load.
    std::function<void()> InitGameSettings;
    // InternetMonitoring::StartInternetMonitoring on the component of the given object.
    std::function<void(lp::GameObject& monitoring, const std::string& typeAction)> StartInternetMonitoring;
    // PlayerAssetManagement::SetClientsideData on the process-wide instance.
    std::function<void(const std::string& key, const std::string& value, bool isSaveServerFile)>
        SetClientsideData;
    // AudioManager::PlayMusic.
    std::function<void(const std::string& name)> PlayMusic;
    // Snackbar::OpenSnackbar on the snackbar of the given "SnackbarCanvas" object.
    std::function<void(lp::GameObject& snackbarCanvas, const std::string& message,
                       const std::string& localizeKey, const std::string& localeTable)>
        OpenSnackbar;

    static FeatureLinks& Get();
};
