// The player's assets (money, diamonds, health, free time, IQ-test attempts, experience, level,
// IQ, the economy's per-minute totals, two server time texts and the client-side data), kept
// under their bounds, saved under "PlayerAsset" and mirrored to the server with "setUser".
// Every feature changes the assets through it.
#pragma once

#include <optional>
#include <string>

#include "core/GetPlayerDataFromServer.h"
#include "platform/scene/Event.h"
#include "platform/services/JsonRecord.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

struct ResponseStatusModel;

class PlayerAssetManagement {
 public:
    // The scene to resume at and the tutorial's last step; stored inside the asset record and
    // carried by "setUser" as JSON text.
    struct ClientsideDataModel {
        std::optional<std::string> DefaultScene;
        std::optional<std::string> MemoryLastStep;

        LP_JSON_RECORD(ClientsideDataModel, DefaultScene, MemoryLastStep)
    };

    // The local record stored under "PlayerAsset".
    struct SavePlayerAsset {
        int _money = 0;
        int _diamonds = 0;
        double _health = 0.0;
        double _freeTime = 0.0;
        int _iqAttempts = 0;
        double _experience = 0.0;
        int _characterlevel = 0;
        int _iQ = 0;
        int _totalMoneyValue = 0;
        float _totalLifeValue = 0.0f;
        std::string _clientsideData;
        std::string _next_tasks_refreshing;
        std::string _iq_attempts_restore;

        LP_JSON_RECORD(SavePlayerAsset, _money, _diamonds, _health, _freeTime, _iqAttempts, _experience,
                       _characterlevel, _iQ, _totalMoneyValue, _totalLifeValue, _clientsideData,
                       _next_tasks_refreshing, _iq_attempts_restore)
    };

    static PlayerAssetManagement& Instance();

    int PlayerMoney = 0;
    int PlayerDiamonds = 0;
    double PlayerHealth = 0.0;
    double PlayerFreeTime = 0.0;
    int PlayerIqAttempts = 0;
    double PlayerExperience = 0.0;
    int PlayerLevel = 1;
    int TotalMoneyValue = 0;
    float TotalLiveValue = 0.0f;
    std::string nextTasksRefreshing;
    std::string iqAttemptsRestore;
    bool IsChangesExpModel = false;
    GetPlayerDataFromServer GetDataActiveInServer;
    bool IsGetDataInFile = false;
    bool IsInitPlayerData = false;
    int playerIQ = 0;
    lp::Event<> UpdateActivePlayerAssets;

    int PlayerIQ() const { return playerIQ; }
    // Sets the IQ score, saves and pushes.
    void PlayerIQ(int value);
    const std::string& IqAttemptsRestore() const { return iqAttemptsRestore; }
    // Stores the time text, logs it and saves without push.
    void IqAttemptsRestore(const std::string& value);
    // The JSON of the client-side data.
    std::string ClientsideData() const;
    // Parses a client-side JSON text (not blank, not "{}") and saves it without push.
    void ClientsideData(const std::optional<std::string>& text);
    const ClientsideDataModel& ClientsideDataObject() const { return _clientsideDataObject; }
    // The first-steps tutorial's step: the store's "MemoryLastStep", or the client-side data's when
    // the store has none (an asset record restored on a device without the key).
    std::string StoredLearnStep() const;
    // Replaces the client-side data and saves without push.
    void ClientsideDataObject(ClientsideDataModel value);
    const SavePlayerAsset& TestGetAssetsSaveInFile() const { return _saveData; }

    void AddMoney(int money, bool isUpdateDataInFile);
    // The amount AddMoney really adds: money, or what takes the balance to 0.
    int CheckEndMoney(int money);
    void SetMoney(int money, bool isUpdateDataInFile);
    void AddDiamonds(int addDiamonds, bool isUpdateDataInFile);
    // Adds the signed delta to health, held between 0 and 100.
    void SetHealth(float health, bool isUpdateDataInFile);
    void SetFreeTime(float freeTime, bool isUpdateDataInFile);
    void AddPlayerIQAttempts(int addAttempts);
    void AddIQAttempts(int iqAttempts);
    void SetIqPoint(int iqPoint);
    void SetNextTasksRefreshing(const std::string& timeNextTasksRefreshing);
    void SetTotalMoneyValue(int value);
    void SetTotalLifeValue(float value);
    // The only way experience changes: adds it, runs the level rules, reports it unless the job
    // or task features report it themselves, and saves.
    void AddExperience(double experience, bool isSaveServer, bool isProfessionExp);
    // Waits 2 s, then checks the quest of the level reached.
    lp::Routine UpdatePlayerLvl();
    void SetClientsideData(const std::string& key, const std::optional<std::string>& clientsideData,
                           bool isSaveServerFile);
    void AddAssetsPlayerInStartLearn();
    // Loads the record under "PlayerAsset". A record that fails its check is damaged: the assets
    // are then not loaded and wait for the server's record (see AwaitsServerRecord).
    void RestoringFromFile();
    // True from the restore of a damaged record until a server record is bound: the assets in
    // memory are not the player's, so nothing saves or pushes them, the minute is not applied and
    // no life ends on them.
    bool AwaitsServerRecord() const { return _awaitsServerRecord; }
    // The server's record is being bound in place of the damaged one: saves go on.
    void EndWaitForServerRecord();
    void UpdateDataInFile(bool isSaveToServer);
    // The "setUser" push of the whole asset set, started without waiting; none when the assets
    // are not bound to a server account or the request failed.
    lp::Task<std::optional<ResponseStatusModel>> SetPlayerAssetToServer();
    // The push with the free time raised in the request only.
    lp::Task<std::optional<ResponseStatusModel>> SetPlayerAddAssetFreeTimeToServer(float addFreeTime);
    // The "setUser" request of the whole asset set with the given free time and the stored uid,
    // every field read at the call; a transport failure raises. Every push of the assets sends it.
    lp::Task<std::optional<ResponseStatusModel>> SetUserRequest(double freeTime) const;
    void UpdateExperienceInFile();
    void SetAllAsset(int money, int diamonds, int health, float freeTime, int iqAttempts, int experience,
                     int iqPoint, int characterLevelId, bool isSaveServerFile);
    // The assets and their marks as a fresh process has them (saved first when an account is
    // still entered); the listeners of UpdateActivePlayerAssets stay.
    void ClearMemory();

    // Sends "addUserExperience" for the player's general experience without waiting.
    static void ReportExperienceToServer(double experience);

 private:
    PlayerAssetManagement() = default;
    void FillSaveData();
    void PlayCollectMoneySound();
    lp::Task<std::optional<ResponseStatusModel>> PushAssets(double freeTime);

    // Whether writes were refused while waiting for the server's record (logged once a wait).
    bool RefusesSaveWhileWaiting(const char* what);

    SavePlayerAsset _saveData;
    ClientsideDataModel _clientsideDataObject;
    bool _awaitsServerRecord = false;
    bool _reportedRefusedSave = false;
};
