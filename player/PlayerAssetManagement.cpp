/*
 * Holds the player's figures in memory and carries changes to them to the local store and the
 * server. A typical setter alters its field and calls UpdateDataInFile, which fills the record,
 * stores it, raises UpdateActivePlayerAssets and, when asked, spawns a push through PushAssets.
 * RestoringFromFile goes the other way, from the stored record to the fields. If that record is
 * damaged, _awaitsServerRecord blocks saves and pushes until a server record, a readable stored
 * record or ClearMemory ends the wait. EndWaitForServerRecord therefore has to run before
 * SetAllAsset, or the save in SetAllAsset is refused.
 */
#include "player/PlayerAssetManagement.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "core/AudioManager.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SoundConst.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/AssetArithmetic.h"
#include "player/CalculatePLayerLevel.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"

namespace {

// True when ConvertData turns the text down, so callers can leave the current client-side data
// alone instead of parsing nothing.
bool IsBlankOrEmptyObject(const std::string& text) {
    return !GetDataJsonFormatInPlayerPrefs::ConvertData(text);
}

}  // namespace

PlayerAssetManagement& PlayerAssetManagement::Instance() {
    static PlayerAssetManagement instance;
    return instance;
}

void PlayerAssetManagement::PlayerIQ(int value) {
    playerIQ = value;
    UpdateDataInFile(true);
}

void PlayerAssetManagement::IqAttemptsRestore(const std::string& value) {
    iqAttemptsRestore = value;
    lp::Log::Info("IQ_Attempts_Restore:_" + value);
    UpdateDataInFile(false);
}

std::string PlayerAssetManagement::ClientsideData() const { return lp::RecordToText(_clientsideDataObject); }

// Absent, blank or empty-object text returns early and changes nothing, so this overload cannot be
// used to clear the data.
void PlayerAssetManagement::ClientsideData(const std::optional<std::string>& text) {
    if (!text || IsBlankOrEmptyObject(*text)) return;
    ClientsideDataModel parsed;
    try {
        // Parsing goes into a local first, so a text that fails halfway leaves the stored object
        // as it was.
        parsed = lp::ParseRecordOrThrow<ClientsideDataModel>(*text);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("ClientsideData: the text is not client-side data and is ignored: ") +
                       e.what());
        return;
    }
    ClientsideDataObject(std::move(parsed));
}

void PlayerAssetManagement::ClientsideDataObject(ClientsideDataModel value) {
    _clientsideDataObject = std::move(value);
    UpdateDataInFile(false);
}

// The sound follows the requested amount, not the amount really added. The money display is
// refreshed even when the caller skips the save, so several changes can be made in memory and
// saved once.
void PlayerAssetManagement::AddMoney(int money, bool isUpdateDataInFile) {
    PlayerMoney = AssetArithmetic::SaturatingAdd(PlayerMoney, CheckEndMoney(money));
    if (money > 0) PlayCollectMoneySound();
    if (isUpdateDataInFile) UpdateDataInFile(true);
    PlayerLinks::Get().UpdateSystemMoney();
}

// Gives the delta that keeps the balance from going below 0. With a balance of 30, a change of -50
// makes -20, so -30 is returned and AddMoney ends at 0. Spending exactly 30 takes the same branch
// and logs the warning too. From a balance of -20, adding 10 returns 20, which also ends at 0.
int PlayerAssetManagement::CheckEndMoney(int money) {
    // Summed in 64 bits because two large ints could overflow before the comparison.
    if (static_cast<std::int64_t>(money) + PlayerMoney > 0) return money;
    lp::Log::Warning("Dead_EndMoney");
    // Negating the smallest int does not fit in an int, so the negation is done in 64 bits and
    // clamped back into range.
    return static_cast<int>(std::clamp<std::int64_t>(-static_cast<std::int64_t>(PlayerMoney),
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Replaces the balance instead of adding to it; zero and negative amounts are both stored as 0
// with the warning.
void PlayerAssetManagement::SetMoney(int money, bool isUpdateDataInFile) {
    if (money > 0) {
        PlayerMoney = money;
    } else {
        lp::Log::Warning("Dead_EndMoney");
        PlayerMoney = 0;
    }
    if (isUpdateDataInFile) UpdateDataInFile(true);
    PlayerLinks::Get().UpdateSystemMoney();
}

void PlayerAssetManagement::AddDiamonds(int addDiamonds, bool isUpdateDataInFile) {
    PlayerDiamonds = AssetArithmetic::SaturatingAdd(PlayerDiamonds, addDiamonds);
    // SpentDiamonds receives the negative amount with its sign. A change of 0 neither reports
    // spending nor plays the sound, but can still save.
    if (addDiamonds < 0)
        PlayerLinks::Get().SpentDiamonds(addDiamonds);
    else if (addDiamonds > 0)
        PlayCollectMoneySound();
    if (isUpdateDataInFile) UpdateDataInFile(true);
}

void PlayerAssetManagement::SetHealth(float health, bool isUpdateDataInFile) {
    // Despite the name this is a delta. Health 90 with 20 gives 110 and is held at the maximum;
    // health 10 with -15 gives -5 and is held at 0. Landing exactly on 0 logs the warning as well.
    double sum = PlayerHealth + static_cast<double>(health);
    if (sum > PlayerConst::HEALTH) {
        sum = PlayerConst::HEALTH;
    } else if (sum <= 0.0) {
        lp::Log::Warning("Dead_EndHealth");
        sum = 0.0;
    }
    PlayerHealth = sum;
    if (isUpdateDataInFile) UpdateDataInFile(true);
}

// Replaces the value, unlike SetHealth. The flag also differs from the other setters: the local
// save is attempted either way, and the flag only decides whether it is pushed to the server.
void PlayerAssetManagement::SetFreeTime(float freeTime, bool isUpdateDataInFile) {
    PlayerFreeTime = freeTime;
    UpdateDataInFile(isUpdateDataInFile);
}

void PlayerAssetManagement::AddPlayerIQAttempts(int addAttempts) {
    PlayerIqAttempts = AssetArithmetic::SaturatingAdd(PlayerIqAttempts, addAttempts);
    UpdateDataInFile(true);
}

void PlayerAssetManagement::AddIQAttempts(int iqAttempts) { AddPlayerIQAttempts(iqAttempts); }

void PlayerAssetManagement::SetIqPoint(int iqPoint) { PlayerIQ(iqPoint); }

void PlayerAssetManagement::SetNextTasksRefreshing(const std::string& timeNextTasksRefreshing) {
    nextTasksRefreshing = timeNextTasksRefreshing;
    UpdateDataInFile(true);
}

void PlayerAssetManagement::SetTotalMoneyValue(int value) {
    TotalMoneyValue = value;
    UpdateDataInFile(false);
}

void PlayerAssetManagement::SetTotalLifeValue(float value) {
    TotalLiveValue = value;
    UpdateDataInFile(false);
}

void PlayerAssetManagement::AddExperience(double experience, bool isSaveServer, bool isProfessionExp) {
    // The total is raised before CalculateLevel, which takes no arguments, so the level rules run
    // with the new total already in place.
    PlayerExperience += experience;
    try {
        // An exception from the level rules is logged and swallowed, so the gained experience is
        // still reported and saved.
        CalculatePLayerLevel::CalculateLevel();
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("Ошибка при просчете уровня: ") + e.what());
    }
    if (!isProfessionExp) ReportExperienceToServer(experience);
    UpdateDataInFile(isSaveServer);
    IsChangesExpModel = true;
}

lp::Routine PlayerAssetManagement::UpdatePlayerLvl() {
    co_await lp::WaitForSeconds(2.0f);
    PlayerLinks::Get().CheckingForLevelCompletion();
}

// With a key, one field is changed and the text argument is that field's value; an absent value
// clears it. With an empty key, the argument is the JSON of the whole client-side data. A key that
// matches neither field changes nothing but still saves.
void PlayerAssetManagement::SetClientsideData(const std::string& key,
                                              const std::optional<std::string>& clientsideData,
                                              bool isSaveServerFile) {
    std::optional<std::string> text = clientsideData;
    if (key == Global::DEFAULT_SCENE)
        _clientsideDataObject.DefaultScene = clientsideData;
    else if (key == PlayerConst::MEMORY_LAST_STEP)
        _clientsideDataObject.MemoryLastStep = clientsideData;
    // After a field change the whole object is turned back into JSON, so both forms go on through
    // the same ClientsideData call.
    if (!key.empty()) text = ClientsideData();
    ClientsideData(text);
    // ClientsideData has already saved without a push when it accepted the text; this second save
    // is the one that honours the caller's wish to push.
    UpdateDataInFile(isSaveServerFile);
}

void PlayerAssetManagement::AddAssetsPlayerInStartLearn() {
    // For whole numbers this means less than MONEY: a poorer player is raised to MONEY, a richer
    // one keeps the balance.
    if (PlayerMoney <= PlayerConst::MONEY - 1) SetMoney(PlayerConst::MONEY, true);
    // SetHealth adds, so passing the maximum fills health from any level: 40 plus 100 is held at
    // 100.
    SetHealth(PlayerConst::HEALTH, true);
    if (PlayerIqAttempts <= PlayerConst::IQ_ATTEMPS - 1) AddIQAttempts(PlayerConst::IQ_ATTEMPS);
}

void PlayerAssetManagement::RestoringFromFile() {
    // The check comes before the read, and this branch returns, so a damaged record never reaches
    // the fields.
    if (PlayerPrefsSafe::FailsCheck(PlayerConst::PLAYER_ASSETS_DATA)) {
        // Zeros in memory would read as a bankruptcy and be saved over the player's figures.
        if (!_awaitsServerRecord) {
            // Logged on entering the wait only; restoring again during the same wait stays quiet.
            // The refusal mark is reset here so that each new wait logs its first refused save.
            lp::Log::Error(
                "RestoringFromFile: the stored assets are damaged; they wait for the server's record");
            _reportedRefusedSave = false;
        }
        _awaitsServerRecord = true;
        IsInitPlayerData = false;
        return;
    }
    std::optional<SavePlayerAsset> record;
    try {
        record = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<SavePlayerAsset>(
            PlayerConst::PLAYER_ASSETS_DATA);
    } catch (const std::exception& e) {
        // A record that cannot be read is handled like a missing one: the fields keep their
        // values, and the marks at the end are still set.
        lp::Log::Error(
            std::string("RestoringFromFile: the stored assets do not read; the assets stay as they are: ") +
            e.what());
    }
    if (record) {
        _awaitsServerRecord = false;
        PlayerMoney = record->_money;
        PlayerDiamonds = record->_diamonds;
        PlayerHealth = record->_health;
        PlayerFreeTime = record->_freeTime;
        PlayerIqAttempts = record->_iqAttempts;
        PlayerExperience = record->_experience;
        PlayerLevel = record->_characterlevel;
        playerIQ = record->_iQ;
        TotalMoneyValue = record->_totalMoneyValue;
        TotalLiveValue = record->_totalLifeValue;
        nextTasksRefreshing = record->_next_tasks_refreshing;
        iqAttemptsRestore = record->_iq_attempts_restore;

        const std::string& stored = record->_clientsideData;
        // An older record holds a bare scene name here instead of JSON. The tutorial step is then
        // derived from the level: level 3 gives "finish", level 1 gives an empty step.
        if (stored == Global::HOME_SCENE || stored == Global::CHARACTER_THOUGHTS_SCENE_1) {
            _clientsideDataObject.DefaultScene = stored;
            _clientsideDataObject.MemoryLastStep = record->_characterlevel >= 2 ? "finish" : "";
        } else if (!IsBlankOrEmptyObject(stored)) {
            try {
                _clientsideDataObject = lp::ParseRecordOrThrow<ClientsideDataModel>(stored);
            } catch (const std::exception& e) {
                lp::Log::Error(std::string("RestoringFromFile: the stored client-side data does not read: ") +
                               e.what());
            }
        }
        // A record without a scene leaves the resume point the story scenes wrote.
        if (_clientsideDataObject.DefaultScene)
            PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, *_clientsideDataObject.DefaultScene);
        IsChangesExpModel = true;
    }
    // Set even when no record was found, so these marks say that the restore has run, not that
    // stored figures were loaded.
    IsGetDataInFile = true;
    IsInitPlayerData = true;
}

// Copies the live fields into the record that gets stored. A new asset needs a line here and a
// matching one in RestoringFromFile, or it is lost on restart.
void PlayerAssetManagement::FillSaveData() {
    _saveData._money = PlayerMoney;
    _saveData._diamonds = PlayerDiamonds;
    _saveData._health = PlayerHealth;
    _saveData._freeTime = PlayerFreeTime;
    _saveData._iqAttempts = PlayerIqAttempts;
    _saveData._experience = PlayerExperience;
    _saveData._characterlevel = PlayerLevel;
    _saveData._iQ = playerIQ;
    _saveData._totalMoneyValue = TotalMoneyValue;
    _saveData._totalLifeValue = TotalLiveValue;
    _saveData._clientsideData = ClientsideData();
    _saveData._next_tasks_refreshing = nextTasksRefreshing;
    _saveData._iq_attempts_restore = iqAttemptsRestore;
}

void PlayerAssetManagement::EndWaitForServerRecord() {
    if (_awaitsServerRecord)
        lp::Log::Info("PlayerAssetManagement: the server's record replaces the damaged one");
    _awaitsServerRecord = false;
}

// Answers true for every call during the wait, but logs only the first, with the caller's words
// naming what was held back.
bool PlayerAssetManagement::RefusesSaveWhileWaiting(const char* what) {
    if (!_awaitsServerRecord) return false;
    if (!_reportedRefusedSave)
        lp::Log::Warning(std::string("PlayerAssetManagement: ") + what +
                         " waits: the assets are not loaded until the server's record comes");
    _reportedRefusedSave = true;
    return true;
}

void PlayerAssetManagement::UpdateDataInFile(bool isSaveToServer) {
    if (RefusesSaveWhileWaiting("the save")) return;
    // The save is skipped only when both marks are missing: the entry mark is not 1 and the login
    // mark is 0. Either one is enough to save. On a skip the change stays in memory, and there is
    // no event, no push and no IsInitPlayerData.
    if (PlayerPrefsSafe::GetInt(Global::ENTRY_ACCOUNT) != 1 &&
        PlayerPrefsSafe::GetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT) == 0) {
        lp::Log::Info("Данные не будут сохранены игрок ещё не вошел/начал новую игру");
        return;
    }
    FillSaveData();
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, _saveData);
    UpdateActivePlayerAssets.Invoke();
    // The push is spawned after the local save and its result is dropped, so callers do not wait
    // for the network and a failed request leaves the stored record in place.
    if (isSaveToServer) lp::Spawn(SetPlayerAssetToServer());
    IsInitPlayerData = true;
}

lp::Task<std::optional<ResponseStatusModel>> PlayerAssetManagement::SetPlayerAssetToServer() {
    return PushAssets(PlayerFreeTime);
}

// The field itself is not touched: with 5.0 hours and 1.5 added, the request carries 6.5 while
// PlayerFreeTime stays 5.0.
lp::Task<std::optional<ResponseStatusModel>> PlayerAssetManagement::SetPlayerAddAssetFreeTimeToServer(
    float addFreeTime) {
    return PushAssets(PlayerFreeTime + addFreeTime);
}

lp::Task<std::optional<ResponseStatusModel>> PlayerAssetManagement::PushAssets(double freeTime) {
    // An empty result covers both a push that was not allowed and one that failed; callers cannot
    // tell them apart.
    if (!GetDataActiveInServer.AssetsData() || RefusesSaveWhileWaiting("the push")) co_return std::nullopt;
    // Everything is read before the first wait: the push carries the values of its start.
    auto request = SetUserRequest(freeTime);
    try {
        // Request failures are caught here because UpdateDataInFile spawns this task and nobody
        // there would receive the exception.
        co_return co_await std::move(request);
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("setUser: the assets were not sent: ") + e.what());
    }
    co_return std::nullopt;
}

// An ordinary function, not a coroutine, so the arguments are read during the call itself. Turning
// it into a coroutine could delay those reads until the task runs.
lp::Task<std::optional<ResponseStatusModel>> PlayerAssetManagement::SetUserRequest(double freeTime) const {
    return HttpClient().SetUserAsync(PlayerMoney, PlayerDiamonds, PlayerHealth, freeTime, PlayerIqAttempts,
                                     PlayerExperience, PlayerLevel, ClientsideData(),
                                     PlayerPrefsSafe::GetString(Global::PLAYER_UID));
}

void PlayerAssetManagement::UpdateExperienceInFile() {
    if (RefusesSaveWhileWaiting("the save of the experience")) return;
    _saveData._experience = PlayerExperience;
    GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, _saveData);
}

// Takes over a complete set of figures as given: no bounds, sounds or level calculation, and one
// save at the end so that no half-updated record is stored.
void PlayerAssetManagement::SetAllAsset(int money, int diamonds, int health, float freeTime, int iqAttempts,
                                        int experience, int iqPoint, int characterLevelId,
                                        bool isSaveServerFile) {
    PlayerMoney = money;
    PlayerDiamonds = diamonds;
    PlayerHealth = health;
    PlayerFreeTime = freeTime;
    PlayerIqAttempts = iqAttempts;
    PlayerExperience = experience;
    playerIQ = iqPoint;
    PlayerLevel = characterLevelId;
    UpdateDataInFile(isSaveServerFile);
}

void PlayerAssetManagement::ClearMemory() {
    playerIQ = 0;
    PlayerExperience = 0.0;
    TotalMoneyValue = 0;
    TotalLiveValue = 0.0f;
    PlayerMoney = 0;
    PlayerDiamonds = 0;
    PlayerHealth = 0.0;
    PlayerFreeTime = 0.0;
    PlayerIqAttempts = 0;
    PlayerLevel = 1;
    // Must run before the marks below are reset, because a save that goes through ends by setting
    // IsInitPlayerData to true.
    UpdateDataInFile(true);
    nextTasksRefreshing.clear();
    iqAttemptsRestore.clear();
    // The damaged record went with the wiped store.
    _awaitsServerRecord = false;
    // Reset after the save above, since a save refused during a wait sets this mark again.
    _reportedRefusedSave = false;
    // Nothing is restored or loaded for the next account yet: the tutorial and the life-end
    // check wait for these marks as in a fresh process.
    IsChangesExpModel = false;
    IsGetDataInFile = false;
    IsInitPlayerData = false;
    _saveData = {};
    _clientsideDataObject = {};
}

void PlayerAssetManagement::ReportExperienceToServer(double experience) {
    // The amount is passed as a parameter, not captured, because the coroutine keeps its own copy
    // of parameters, while the temporary lambda is gone once this statement ends. The client is a
    // local of the coroutine for the same reason: it lives until the request is done.
    lp::Spawn([](double amount) -> lp::Task<void> {
        try {
            HttpClient client;
            co_await client.AddUserExperienceAsyncNotProfession(amount);
        } catch (const std::exception& e) {
            lp::Log::Info(std::string("addUserExperience: ") + e.what());
        }
    }(experience));
}

void PlayerAssetManagement::PlayCollectMoneySound() {
    // Without an AudioManager the change of assets goes on silently.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_COLLECT_MONEY);
}

// Looks in three places in order: the step's own key, the stored asset record, then the object in
// memory. An existing key wins even when its text is empty.
std::string PlayerAssetManagement::StoredLearnStep() const {
    if (PlayerPrefsSafe::HasKey(PlayerConst::MEMORY_LAST_STEP))
        return PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP);
    // The stored asset record may not be restored yet.
    if (const auto record = GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<SavePlayerAsset>(
            PlayerConst::PLAYER_ASSETS_DATA))
        // The older form held only a scene name and no step.
        if (record->_clientsideData.find('{') != std::string::npos)
            if (const auto clientside = lp::ParseRecord<ClientsideDataModel>(record->_clientsideData))
                if (clientside->MemoryLastStep) return *clientside->MemoryLastStep;
    // Reached when the record is absent, has the older form, does not parse or carries no step; an
    // empty string means that no step is known.
    return _clientsideDataObject.MemoryLastStep.value_or("");
}
