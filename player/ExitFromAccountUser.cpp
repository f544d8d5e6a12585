/*
 * Leaves the current account in a fixed order: send the assets, empty the preference store,
 * restore the language, then reset the state held in memory. The push needs both the stored uid
 * and the assets in memory, so it has to come before either is cleared. StartNewLife wraps this
 * sequence and reloads the main scene afterwards.
 */
#include "player/ExitFromAccountUser.h"

#include <exception>
#include <string>

#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SelectLanguage.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/AssetCalculation.h"
#include "player/JobDictionary.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/PropertyDirectory.h"
#include "player/SaveExpStruct.h"

// The caller's name is taken by value, so it remains valid in the coroutine after a suspension.
lp::Task<void> ExitFromAccountUser::StartNewLife(std::string caller) {
    try {
        co_await ExitFromAccountUser().ExitFromAccount();
    } catch (const std::exception& error) {
        lp::Log::Error(caller + ": the account exit failed: " + error.what());
    }
    // Reached after a failed exit too, since the exception is logged above and not passed on.
    lp::SceneManager::LoadScene(Global::MAIN_SCENE);
}

// Expects the preference store to be emptied already: the defaults written by
// SetDefaultValuePlayerPref would be lost if DeleteAll ran after it.
void ExitFromAccountUser::ClearAccountState() {
    PlayerAssetManagement::Instance().ClearMemory();
    Player::Instance().ClearMemory();
    const PlayerLinks& features = PlayerLinks::Get();
    features.ClearEducationUserData();
    JobDictionary::Instance().DeleteJobData();
    // The economy instance may be absent, in which case there is no flag to reset.
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->_isLiveStyleInits = false;
    SaveExpStruct::DelData();
    LifeStylesDictionary::Instance().ClearSaveSkillTrainingExitInAccount();
    MClassCharacterIdDirectory::Instance().ClearSaveMCData();
    features.ExitAccountDelData();
    GetPlayerDataFromServer().DelAllUserData();
    Player::Instance().SetDefaultValuePlayerPref();
    features.ExitQuestMarker();
    features.ExitAchievements();
    features.ExitIQTest();
    PropertyDirectory::Instance().ExitInAccount();
}

lp::Task<std::optional<ResponseStatusModel>> ExitFromAccountUser::ExitFromAccount() {
    // Both values are read up front because DeleteAll below removes them.
    const std::string language = PlayerPrefsSafe::GetString(SelectLanguage::LocAcronym);
    const std::string uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    // Without a uid there is no account to send to, and the exit goes straight to the wipe.
    if (!uid.empty()) {
        try {
            const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
            co_await assets.SetUserRequest(assets.PlayerFreeTime);
        } catch (const std::exception& error) {
            // A failed push is logged and does not stop the exit, so the local state is cleared
            // even then.
            lp::Log::Error(
                std::string("Ошибка отправление активов игрока на сервер при выходе из аккаунта!: ") +
                error.what());
        }
    }

    lp::Services::Prefs().DeleteAll();
    // Puts the language back so that the player's choice outlives the account.
    PlayerPrefsSafe::SetString(SelectLanguage::LocAcronym, language);
    ClearAccountState();
    lp::Log::Info("Выход из аккаунта - успех");
    co_return std::nullopt;
}
