/*
 * Runs the boot from the entry mark to the first playable scene. Start goes through the feature
 * hooks in order, then Enter fills the bar and its completion opens the scene; without a bar the
 * scene opens at once. The saved scene name in the protected store decides between continuing and
 * a new life.
 */
#include "core/Main.h"

#include <exception>

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

void Main::Start() {
    PlayerPrefsSafe::SetInt(Global::ENTRY_ACCOUNT, 1);
    FeatureLinks::Get().Viziting("scene_game_loading", true);
    // A throwing step skips the ones after it, but the catch lets Enter run, so a failed load does
    // not keep the player on the loading screen.
    try {
        FeatureLinks::Get().Localization();
        GetNoGettingDataUser();
        FeatureLinks::Get().InitGameSettings();
        StartInternetMonitoring();
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("Ошибка загрузки данных: ") + error.what());
    }
    Enter();
}

void Main::GetNoGettingDataUser() { FeatureLinks::Get().GetNoGettingDataUser(); }

void Main::StartInternetMonitoring() {
    lp::GameObject* monitoring = lp::FindObject("InternetMonitoring");
    if (monitoring == nullptr) {
        // Without it the connection flag would stay false for the whole run.
        lp::Log::Warning("Main: no InternetMonitoring object, the connection watch does not start");
        return;
    }
    FeatureLinks::Get().StartInternetMonitoring(*monitoring, "WatchInternet");
}

void Main::Enter() {
    if (!_loadingBar) {
        OpenSavedScene();
        return;
    }
    _loadingBar->SetFillAmount(0);
    _loading = lp::Tweens::FillAmount(_loadingBar.get(), 1, kLoadingSeconds);
    // The scene opens from the tween's completion, kLoadingSeconds later, and not from this call.
    _loading.OnComplete([this] { OpenSavedScene(); });
}

void Main::OpenSavedScene() {
    std::string scene = PlayerPrefsSafe::GetString(Global::DEFAULT_SCENE);
    // An empty name and MAIN_SCENE are exempt from the check because both start a new life below
    // anyway, without an error line.
    if (!scene.empty() && scene != Global::MAIN_SCENE && !lp::SceneManager::IsRegistered(scene)) {
        // A scene this build does not have would leave the player on the loading screen.
        lp::Log::Error("Main: the saved scene " + scene + " does not exist, a new life starts");
        scene.clear();
    }
    if (scene.empty() || scene == Global::MAIN_SCENE) {
        lp::SceneManager::LoadScene(Global::DIALOGUE_WITH_THE_FATHER_1);
        FeatureLinks::Get().SetClientsideData(Global::DEFAULT_SCENE, Global::DIALOGUE_WITH_THE_FATHER_1,
                                              true);
    } else {
        lp::SceneManager::LoadScene(scene);
    }
    FeatureLinks::Get().PlayMusic("mx_dialogue");
    lp::Log::Info("End Loading");
}
