#include "story/CheckMoveSceneGameOver.h"

#include <string>

#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "story/GameOverConst.h"

void CheckMoveSceneGameOver::Awake() {
    _secondChance = PlayerPrefsSafe::GetInt(GameOverConst::ACTONUIM_PLAYER_END_GAME);
    if (_loadingCanvas) _loadingCanvas->SetActive(true);
    IsDead = false;
}

void CheckMoveSceneGameOver::FixedUpdate() {
    _currentTime += lp::Time::fixedDeltaTime();
    if (_timeCalc >= _currentTime) return;
    _timeCalc = _currentTime + 1.0f;

    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    const int entry = PlayerPrefsSafe::GetInt(Global::ENTRY_ACCOUNT);
    // Before the assets are loaded, and while a damaged record waits for the server's, the
    // assets in memory would read as a death.
    if (!assets.IsInitPlayerData || assets.AwaitsServerRecord() || entry != 1 || isMoveScene) return;
    // Right after a login the device holds the wiped, empty assets until "getUser" binds the
    // account; they are not the account's and must not end its life.
    const bool loggedIn = PlayerPrefsSafe::GetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT) != 0;
    if (loggedIn && !GetPlayerDataFromServer().AssetsData()) return;

    if (loggedIn || _secondChance == 1) {
        if (assets.PlayerMoney <= 0) {
            lp::Log::Info("EndGame: END_GAME_SCENE: PlayerMoney: " + std::to_string(assets.PlayerMoney));
            MoveScene(GameOverConst::END_GAME_SCENE);
        } else if (assets.PlayerHealth <= 0) {
            lp::Log::Info("EndGame: END_GAME_SCENE: PlayerHealth: " + std::to_string(assets.PlayerHealth));
            MoveScene(GameOverConst::END_GAME_SCENE);
        }
    } else if (assets.PlayerMoney <= 0) {
        MoveScene(GameOverConst::SCENE_NAME_BANKROT_SECOND_CHANCE);
    } else if (assets.PlayerHealth <= 0) {
        MoveScene(GameOverConst::SCENE_NAME_ALMOST_DIED_SECOND_CHANCE);
    }
    if (_loadingCanvas) _loadingCanvas->SetActive(isMoveScene);
}

void CheckMoveSceneGameOver::MoveScene(const std::string& nameScene) {
    isMoveScene = true;
    IsDead = true;
    lp::SceneManager::LoadScene(nameScene);
}
