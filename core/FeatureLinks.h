#pragma once
// The calls that start-up, the server client, the connection watch, the bottom sheet and the
// life-story scenes make into other features. The entries into higher layers (the boot preload,
// the player's client-side data, the guest retry, the saved IQ test) do nothing until the
// composition root (app/) connects the features at start. The others point at core's own code;
// they are entries so that tests can record or replace those calls (the boot's order of calls,
// the scenes' visit reports). Tests may replace an entry and must put the old one back.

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
    // Player::CreateGuest, started without waiting: the connection watch's guest retry.
    std::function<void()> CreateGuest;
    // Whether an IQ test is saved as running (SavingIQTest::Load); the IQ sheet then stays up.
    std::function<bool()> IsIQTestSaved;
    // AudioManager::PlayMusic.
    std::function<void(const std::string& name)> PlayMusic;
    // Snackbar::OpenSnackbar on the snackbar of the given "SnackbarCanvas" object.
    std::function<void(lp::GameObject& snackbarCanvas, const std::string& message,
                       const std::string& localizeKey, const std::string& localeTable)>
        OpenSnackbar;

    static FeatureLinks& Get();
};
