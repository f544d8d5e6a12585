#include "player/ExitFromAccountUser.h"

#include <exception>
#include <string>

#include "career/EducationLogic.h"
#include "career/JobDictionary.h"
#include "career/SaveExpStruct.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SelectLanguage.h"
#include "development/LifeStylesDictionary.h"
#include "development/MClassCharacterIdDirectory.h"
#include "development/PropertyDirectory.h"
#include "goals/AchievementsDirectory.h"
#include "goals/CheckingEndTargetsPlayer.h"
#include "goals/MarkerQuests.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/AssetCalculation.h"
#include "player/GetPlayerDataFromServer.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"

lp::Task<std::optional<ResponseStatusModel>> ExitFromAccountUser::ExitFromAccount() {
    const std::string language = PlayerPrefsSafe::GetString(SelectLanguage::LocAcronym);
    const std::string uid = PlayerPrefsSafe::GetString("PlayerUID");
    if (!uid.empty()) {
        try {
            PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
            HttpClient client;
            co_await client.SetUserAsync(assets.PlayerMoney, assets.PlayerDiamonds, assets.PlayerHealth,
                                         assets.PlayerFreeTime, assets.PlayerIqAttempts,
                                         assets.PlayerExperience, assets.PlayerLevel, assets.ClientsideData(),
                                         uid);
        } catch (const std::exception& error) {
            lp::Log::Error(
                std::string("Ошибка отправление активов игрока на сервер при выходе из аккаунта!: ") +
                error.what());
        }
    }

    lp::Services::Prefs().DeleteAll();
    PlayerPrefsSafe::SetString(SelectLanguage::LocAcronym, language);
    PlayerAssetManagement::Instance().ClearMemory();
    EducationLogic::ClearUserData();
    JobDictionary::Instance().DeleteJobData();
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->_isLiveStyleInits = false;
    SaveExpStruct::DelData();
    LifeStylesDictionary::Instance().ClearSaveSkillTrainingExitInAccount();
    MClassCharacterIdDirectory::Instance().ClearSaveMCData();
    CheckingEndTargetsPlayer::Instance().ExitAccountDelData();
    GetPlayerDataFromServer().DelAllUserData();
    Player::Instance().SetDefaultValuePlayerPref();
    lp::Log::Info("Выход из аккаунта - успех");
    MarkerQuests::ExitInAccount();
    AchievementsDirectory::Instance().ExitInAccount();
    PropertyDirectory::Instance().ExitInAccount();
    co_return std::nullopt;
}
