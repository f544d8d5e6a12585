/*
 * Keeps the account's identity and brings it into line with the server at start. InitPlayer
 * chooses by the stored uid and the state of the local assets: create a guest, fetch the whole
 * record, or only check that the server still knows the uid. Accepted records from the first two
 * go through SetDataToMemory, which settles them against the preferences and fills
 * PlayerAssetManagement. The requests run as spawned coroutines that outlast their callers and
 * meet only in this singleton, the preferences and the assets. When no answer comes, the device's
 * data stays in use, and a guest creation or a damaged record is tried again.
 */
#include "player/Player.h"

#include <exception>
#include <string>

#include "core/FeatureLinks.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/InternetMonitoring.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerConst.h"
#include "core/StartCoroutinesConst.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/AppearancesModel.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/JsonRecord.h"
#include "platform/services/Log.h"
#include "platform/services/LogMask.h"
#include "platform/services/Services.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/AssetArithmetic.h"
#include "player/AssetCalculation.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/SaveWorkStruct.h"

namespace {

// Stored when the appearance list cannot be had, and on a reset of the preferences.
constexpr const char* DEFAULT_IMAGE_NAME = "appearance_euroman";

// Covers a missing answer and an answer without data with the same text. The record is passed
// through the masking helper instead of being logged raw.
std::string Describe(const std::optional<ResponsePlayerAssetModel>& answer) {
    if (!answer || !answer->data) return "ResponsePlayerAssetModel.Data json: null";
    return "ResponsePlayerAssetModel.Data json: " + lp::MaskedRecordText(*answer->data);
}

// Wipes the device's store, the language included, after the server forgot the uid.
void WipeStoreForUnknownUid(const std::string& uid) {
    // The uid comes from memory, not from the store, so it remains readable after the wipe. The
    // in-memory fields of Player are not cleared here.
    lp::Log::Error("Игрок с uid " + lp::ShortSecret(uid) + " не найден в базе.");
    lp::Services::Prefs().DeleteAll();
}

}  // namespace

Player& Player::Instance() {
    static Player instance;
    return instance;
}

// Returns before the requests it spawns are finished, so fields such as Id and NickName may still
// hold their earlier values right after the call.
void Player::InitPlayer(bool isGetServer) {
    _internetMonitoring = lp::FindObject("InternetMonitoring");
    UID = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    auto& assets = PlayerAssetManagement::Instance();
    // A uid of blanks counts as none. The device's assets are loaded before the guest is created,
    // because CreateGuest copies them into the new account's record.
    if (lp::Trim(UID).empty()) {
        assets.RestoringFromFile();
        lp::Spawn(CreateGuest());
        return;
    }
    if (isGetServer) {
        lp::Log::Info("GetDataPlayerFromServer");
        lp::Spawn(GetDataPlayerFromServer());
        return;
    }
    // The file is read first, since AwaitsServerRecord can only judge the assets once they are
    // loaded.
    assets.RestoringFromFile();
    if (assets.AwaitsServerRecord()) {
        // A damaged record is taken from the server, as after a login.
        lp::Log::Info("GetDataPlayerFromServer");
        lp::Spawn(GetDataPlayerFromServer());
        return;
    }
    // The local record is usable, so the game goes on with it while the uid is checked in the
    // background.
    lp::Spawn(CheckNullUidInServer());
}

lp::Task<std::optional<ResponsePlayerAssetModel>> Player::CreateGuest() {
    lp::Log::Error("Invoke_CreateGuest");
    GetPlayerDataFromServer().RepeatedEntryUser(true);
    NickName = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME);
    HttpClient client;
    std::optional<ResponsePlayerAssetModel> answer = co_await client.CreateGuestAsync();
    // An empty optional means that no answer came, unlike an answer with a failing status, which
    // is only logged below and starts no retry.
    if (!answer) {
        lp::Log::Error(
            "createGuest: no answer from the server; the device's assets stay and the creation is retried");
        PlayerAssetManagement::Instance().RestoringFromFile();
        StartGuestRetry();
        co_return answer;
    }
    // The uid is required as well: storing an empty one would make the next start create yet
    // another guest.
    if (answer->status == ServerConst::STATUS_SUCCESS && answer->data && !answer->data->uid.empty()) {
        GetPlayerDataFromServer().AssetsData(true);
        const auto& assets = PlayerAssetManagement::Instance();
        // A reference into the answer, so the overwritten values also reach the caller through the
        // returned answer.
        auto& data = *answer->data;
        // The device's progress replaces the new account's starting values, while the identity
        // stays the server's. Without this, SetDataToMemory would overwrite what was earned before
        // the account existed.
        data.money = assets.PlayerMoney;
        // The record takes whole numbers here: health of 87.9 is sent on as 87, and
        // SetDataToMemory writes that value back to the assets.
        data.health = AssetArithmetic::TruncateToInt(assets.PlayerHealth);
        data.free_time = AssetArithmetic::TruncateToInt(assets.PlayerFreeTime);
        data.character_level_id = assets.PlayerLevel;
        data.experience = AssetArithmetic::TruncateToInt(assets.PlayerExperience);
        data.iq_attempts = assets.PlayerIqAttempts;
        data.iq = assets.playerIQ;
        SetDataToMemory(data);
    } else {
        lp::Log::Error("TestBUG_не успешное обратный вызов, статус: _+" + std::to_string(answer->status) +
                       "+_End");
    }
    co_return answer;
}

void Player::StartGuestRetry() {
    // The watch object belongs to the scene and may be absent; then no retry is started.
    if (lp::GameObject* watch = _internetMonitoring.get())
        FeatureLinks::Get().StartInternetMonitoring(*watch, InternetMonitoring::kCreateGuest);
}

lp::Task<void> Player::GetDataPlayerFromServer() {
    lp::Log::Info("getUserData_responseData try");
    // Read from the store again because this also runs from a delayed retry, when the uid may have
    // changed or been cleared.
    UID = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    if (UID.empty()) co_return;
    HttpClient client;
    const std::optional<ResponsePlayerAssetModel> answer = co_await client.GetDataPlayerAsync();
    lp::Log::Info("getUserData_responseData:  " + Describe(answer));
    auto& assets = PlayerAssetManagement::Instance();
    if (!answer) {
        // The file is loaded again before the question below, so the retry depends on what the
        // device holds now.
        assets.RestoringFromFile();
        if (assets.AwaitsServerRecord()) {
            lp::Log::Error("getUser: no answer from the server; the damaged assets wait for it");
            StartRecordRetry();
        } else {
            lp::Log::Error("getUser: no answer from the server; the device's assets stay");
        }
        co_return;
    }
    if (answer->status == ServerConst::STATUS_SUCCESS && answer->data) {
        SetDataToMemory(*answer->data);
        // Comes after SetDataToMemory, which has just set UID from the record, so the job is asked
        // for the account that was accepted.
        lp::Spawn(GetProfessionPlayer(UID));
        GetPlayerDataFromServer().AssetsData(true);
        assets.IsChangesExpModel = true;
    } else if (answer->status == ServerConst::STATUS_NOT_PLAYER) {
        WipeStoreForUnknownUid(UID);
        // Written after the wipe, which would otherwise erase it.
        PlayerPrefsSafe::SetInt(Global::ENTRY_ACCOUNT, 1);
        lp::Spawn(CreateGuest());
    } else if (assets.AwaitsServerRecord()) {
        // Another status changes nothing for intact assets. Only damaged ones need the server's
        // record and so ask again.
        lp::Log::Error("getUser: status " + std::to_string(answer->status) +
                       "; the damaged assets wait for the server's record");
        StartRecordRetry();
    }
}

void Player::StartRecordRetry() {
    // One retry at a time. A failed attempt leads back here, so waiting and asking repeat for as
    // long as the assets need the record.
    if (_recordRetry.running()) return;
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    if (host == nullptr) {
        lp::Log::Warning("getUser: no routine host; the server's record is asked again at the next start");
        return;
    }
    _recordRetry = host->StartRoutine(RetryServerRecord());
}

lp::Routine Player::RetryServerRecord() {
    co_await lp::WaitForSeconds(kRecordRetrySeconds);
    // Tested again after the wait, because another request may have delivered the record in the
    // meantime and ended the need for it.
    if (PlayerAssetManagement::Instance().AwaitsServerRecord()) lp::Spawn(GetDataPlayerFromServer());
}

// Uses the same request as GetDataPlayerFromServer, but only to learn whether the uid exists: the
// values in the answer are not applied.
lp::Task<void> Player::CheckNullUidInServer() {
    lp::Log::Info("CheckNullUidInServer try");
    UID = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    if (UID.empty()) co_return;
    HttpClient client;
    const std::optional<ResponsePlayerAssetModel> answer = co_await client.GetDataPlayerAsync();
    lp::Log::Info("CheckNullUidInServer:  " + Describe(answer));
    if (!answer) {
        lp::Log::Error("getUser: no answer from the server; the device's assets stay");
        co_return;
    }
    if (answer->status == ServerConst::STATUS_NOT_PLAYER) {
        WipeStoreForUnknownUid(UID);
        // The store is empty by now, so the scene is loaded anew instead of a guest being created
        // on the spot.
        lp::SceneManager::LoadScene("MainScene");
    } else if (answer->status == ServerConst::STATUS_SUCCESS) {
        lp::Log::Info("PlayerUID not null");
        // The assets are taken from the device's file, not from the answer.
        PlayerAssetManagement::Instance().RestoringFromFile();
    }
}

// Works in a fixed order: identity, appearance, character, client-side record, then assets. The
// stored values are read before the keys are overwritten, and the file is written once all asset
// fields are set.
void Player::SetDataToMemory(ResponsePlayerAssetModel::Data data) {
    lp::Log::Warning("SetDataToMemory: " + lp::MaskedRecordText(data));
    auto& assets = PlayerAssetManagement::Instance();

    // Each identity value goes to both the field and the store, so this run and the next start
    // agree.
    Id = data.id;
    PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_ID, data.id);
    UID = data.uid;
    PlayerPrefsSafe::SetString(Global::PLAYER_UID, data.uid);
    NickName = data.nickname;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, data.nickname);
    Email = data.email;
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_EMAIL, Email);

    AppearanceId = data.active_appearance_id;
    const int storedAppearance = PlayerPrefsSafe::GetInt(PlayerConst::APPEARANCE_ID);
    lp::Log::Error("ADD_Diamonds: " + std::to_string(data.diamonds) +
                   "Add_IQ_Test_Point: " + std::to_string(data.iq));
    // The device's choice wins only when the server has none. Stored 3 and server 0 keep 3 and
    // send it up; stored 3 and server 5 take 5; 0 and 0 fall back to 1. AppearanceId is set before
    // the spawn because the upload reads that field.
    if (storedAppearance >= 1 && data.active_appearance_id == 0) {
        AppearanceId = storedAppearance;
        lp::Spawn(SetAppearanceIdToBase());
    } else if (data.active_appearance_id >= 1) {
        PlayerPrefsSafe::SetInt(PlayerConst::APPEARANCE_ID, data.active_appearance_id);
    } else {
        AppearanceId = 1;
        PlayerPrefsSafe::SetInt(PlayerConst::APPEARANCE_ID, 1);
    }
    // Asked after the choice is settled, so the picture name belongs to the appearance that won.
    lp::Spawn(GetCharacterImageName(AppearanceId));

    CharacterId = data.character_id;
    const int storedCharacter = PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID);
    // The same precedence as for the appearance, but without a fallback: when neither side has a
    // character, 0 is stored.
    if (storedCharacter >= 1 && data.character_id == 0) {
        CharacterId = storedCharacter;
        lp::Spawn(SetCharacterIdToBase());
    } else {
        PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, data.character_id);
    }

    // Read before the default scene is written further down, so this is where the player stood
    // before the record arrived.
    const bool home = PlayerPrefsSafe::GetString(Global::DEFAULT_SCENE) == Global::HOME_SCENE;
    const std::string storedStep = assets.StoredLearnStep();
    // A level above 2 counts as a finished tutorial whatever step is stored: level 3 becomes
    // "finish", while level 2 keeps its step.
    const bool finished = storedStep == "finish" || data.character_level_id > 2;
    const std::string finishRule = finished ? "finish" : storedStep;
    // Kept apart from an empty text, which the next line would make identical: only missing data
    // blanks the default scene below.
    const bool missing = !data.clientside_data.has_value();
    const std::string clientside = data.clientside_data.value_or("");

    // Starts from the device's record, so fields that are not set below keep their values unless
    // the server's text replaces the whole.
    PlayerAssetManagement::ClientsideDataModel record = assets.ClientsideDataObject();
    bool replacedWhole = false;
    // The bare home scene name is a valid form of this data but not a record, so it skips the
    // parsing and is handled below.
    if (!missing && clientside != Global::HOME_SCENE &&
        GetDataJsonFormatInPlayerPrefs::ConvertData(clientside)) {
        try {
            record = lp::ParseRecordOrThrow<PlayerAssetManagement::ClientsideDataModel>(clientside);
            // Reached only if parsing succeeded. When it throws, the assignment has not happened
            // and the record is still the device's.
            replacedWhole = true;
        } catch (const std::exception& e) {
            // Neither a record nor a known form: bound as a blank text.
            lp::Log::Error(std::string("SetDataToMemory: the client-side data does not read: ") + e.what());
        }
    }
    if (!replacedWhole) {
        if (clientside == Global::HOME_SCENE || home) {
            record.DefaultScene = Global::HOME_SCENE;
        } else if (missing) {
            // A record without client-side data off the home scene resumes nowhere saved.
            record.DefaultScene = "";
        }
        // The stored step, or "finish", applies only here: a record parsed from the server brings
        // its own step.
        record.MemoryLastStep = finishRule;
    }
    // Set before the text is requested below, so that the text is made from the settled record.
    assets.ClientsideDataObject(record);

    std::string clientsideJson;
    try {
        clientsideJson = assets.ClientsideData();
        // Both fields are optional. An absent one leaves its stored key as it was.
        if (record.DefaultScene) PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, *record.DefaultScene);
        if (record.MemoryLastStep)
            PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, *record.MemoryLastStep);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("SetDataToMemory: ") + e.what());
    }

    // A retry still waiting finds this flag cleared when it wakes and sends no further request.
    assets.EndWaitForServerRecord();
    assets.PlayerExperience = data.experience;
    assets.playerIQ = data.iq;
    assets.PlayerLevel = data.character_level_id;
    assets.PlayerIqAttempts = data.iq_attempts;
    assets.PlayerMoney = data.money;
    assets.PlayerDiamonds = data.diamonds;
    assets.PlayerHealth = data.health;
    assets.PlayerFreeTime = data.free_time;
    // Both calls follow the last asset assignment, so neither writes a mix of old and new values.
    assets.UpdateDataInFile(true);
    assets.UpdateDataInFile(false);
    assets.SetClientsideData("", clientsideJson, false);
}

// Reads UID and AppearanceId when it runs, so both must be set before it is spawned. A failure is
// only logged: the device keeps its choice, and the next record without an appearance triggers the
// upload again.
lp::Task<void> Player::SetAppearanceIdToBase() {
    try {
        HttpClient client;
        const auto answer = co_await client.SetUserActiveAppearanceIDAsync(UID, AppearanceId);
        if (answer.status == ServerConst::STATUS_SUCCESS) lp::Log::Info("AppearanceId сохранен в базе");
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("setUserActiveAppearanceID: ") + e.what());
    }
}

// Follows the pattern of SetAppearanceIdToBase, with CharacterId as the value sent, and also logs
// a refused status.
lp::Task<void> Player::SetCharacterIdToBase() {
    try {
        HttpClient client;
        const auto answer = co_await client.SetCharacterIdAsync(UID, CharacterId);
        if (answer.status == ServerConst::STATUS_SUCCESS)
            lp::Log::Info("characterId сохранен в базе");
        else
            lp::Log::Error("Ошибка: characterId не сохранен в базе. Код: " + std::to_string(answer.status));
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("setUserCharacterID: ") + e.what());
    }
}

lp::Task<void> Player::GetCharacterImageName(int appearanceId) {
    try {
        HttpClient client;
        const auto answer = co_await client.GetAppearancesAsync();
        if (answer.status == ServerConst::STATUS_SUCCESS) {
            // When no row matches, the stored name stays. If several match, the last one is kept.
            for (const auto& row : answer.data)
                if (row.appearance_id == appearanceId)
                    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, row.image_name);
        } else {
            PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, DEFAULT_IMAGE_NAME);
        }
    } catch (const std::exception& e) {
        // An exception falls back to the same picture name as a failing status, so the portrait
        // does not depend on the request.
        PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, DEFAULT_IMAGE_NAME);
        lp::Log::Error(std::string("getAppearances: ") + e.what());
    }
}

// The uid is copied into the coroutine, so clearing or changing the UID field during the request
// does not alter it.
lp::Task<void> Player::GetProfessionPlayer(std::string uid) {
    lp::Log::Info("Попытка Получение_работы_у_игрока");
    lp::Log::Info("GetProfessionPlayer: " + HttpClient::ServerPath());
    try {
        HttpClient client;
        const auto answer = co_await client.GetUserHRRecordsAsync(uid, true, 0);
        if (answer.status != ServerConst::STATUS_SUCCESS) co_return;
        lp::Log::Info("Получение_работы_у_игрока: " + lp::MaskedRecordText(answer));
        // An empty list leaves the stored job untouched, and the first row is read without a check
        // below.
        if (answer.data.empty()) co_return;
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_PROFESSION_NAME, answer.data[0].profession_acronym);
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_TYPE_WORKING, PlayerConst::PLAYER_WORK_STATE);
        PlayerPrefsSafe::SetInt("Go_to_Work_In_Server", 1);
        SaveWorkStruct().SaveData(answer.data);
        JobDictionary::Instance().ChangesUserHRRecordsData(answer.data[0], 0);
        // Recalculated after the job is in JobDictionary, so the totals can take it into account.
        // The calculation object may be absent.
        if (AssetCalculation* economy = AssetCalculation::Instance())
            economy->UpdateActiveTotalCalculateRes();
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("getUserHRRecords: ") + e.what());
    }
}

// Returns 0 for a failed request, another status or no matching row, so the caller cannot tell
// these from a real value of 0.
lp::Task<int> Player::GetIQDataFromServer() {
    lp::Log::Info("IQ_Test: получение IQ с сервера");
    try {
        HttpClient client;
        const auto answer =
            co_await client.GetUserACategoryProgress(PlayerPrefsSafe::GetString(Global::PLAYER_UID));
        if (answer.status == ServerConst::STATUS_SUCCESS) {
            for (const auto& row : answer.data) {
                if (row.acategory_id != 19) continue;
                lp::Log::Info("Get_IQ_IN_MainScene Iq_Value: " + std::to_string(row.value));
                // The first row of this category ends the search.
                co_return row.value;
            }
        }
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("Ошибка в получение Iq value user: ") + e.what());
    }
    co_return 0;
}

std::string Player::GetPlayerNameFlag() const {
    const std::string flag = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_FLAG);
    // An empty store and the stored marker both come out as "no_flag", so callers have a single
    // value to test.
    return flag.empty() || flag == "no_flag" ? "no_flag" : flag;
}

bool Player::CheckPLayerFlag() const {
    const std::string flag = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_FLAG);
    return !flag.empty() && flag != "no_flag";
}

// Clears the fields in memory only. The preferences are reset separately by
// SetDefaultValuePlayerPref, so dropping an account from both takes both calls.
void Player::ClearMemory() {
    // The server's record it waits for is the last account's.
    _recordRetry.Stop();
    AppearanceId = 0;
    CharacterId = 0;
    CharacterImageName.clear();
    Id = 0;
    NickName.clear();
    Email.clear();
    UID.clear();
    TMPVacancyId = 0;
}

// Resets chosen keys one by one instead of wiping the store, so settings not listed here survive.
void Player::SetDefaultValuePlayerPref() {
    PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_ID, 0);
    // With an empty uid the next InitPlayer takes the guest path.
    PlayerPrefsSafe::SetString(Global::PLAYER_UID, "");
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, "");
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_EMAIL, "");
    // The value SetDataToMemory also falls back to when neither side has an appearance.
    PlayerPrefsSafe::SetInt(PlayerConst::APPEARANCE_ID, 1);
    PlayerPrefsSafe::SetInt(PlayerConst::CHARACTER_ID, 0);
    PlayerPrefsSafe::SetString(PlayerConst::CHARACTER_IMAGE_NAME, DEFAULT_IMAGE_NAME);
    lp::Log::Info("PlayerConst.DEFAULT_SCENE: SetDefaultValuePlayerPref: DefaultScene");
    // Deleted rather than blanked, so the key is absent afterwards.
    PlayerPrefsSafe::DeleteKey(Global::DEFAULT_SCENE);
    lp::Log::Error("Set_Del_DEFAULT_Scene");
}
