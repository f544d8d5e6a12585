// The player's identity: the account on the game server, the nickname and e-mail, the chosen
// appearance and character. At start it creates a guest account when there is none, loads and
// binds the server copy after a login or a wipe, or asks the server whether it still knows the
// uid; binding a server record writes the identity, the resume point and the assets.
#pragma once

#include <optional>
#include <string>

#include "core/models/ResponsePlayerAssetModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class Player {
 public:
    static Player& Instance();

    int AppearanceId = 0;
    int CharacterId = 0;
    std::string CharacterImageName;
    int Id = 0;
    std::string NickName;
    std::string Email;
    std::string UID;
    int TMPVacancyId = 0;

    void InitPlayer(bool isGetServer);
    lp::Task<std::optional<ResponsePlayerAssetModel>> CreateGuest();
    lp::Task<void> GetDataPlayerFromServer();
    lp::Task<void> CheckNullUidInServer();
    void SetDataToMemory(ResponsePlayerAssetModel::Data data);
    lp::Task<void> SetAppearanceIdToBase();
    lp::Task<void> SetCharacterIdToBase();
    lp::Task<void> GetCharacterImageName(int appearanceId);
    lp::Task<void> GetProfessionPlayer(std::string uid);
    lp::Task<int> GetIQDataFromServer();
    std::string GetPlayerNameFlag() const;
    bool CheckPLayerFlag() const;
    void SetDefaultValuePlayerPref();
    // The account's fields as a fresh process has them.
    void ClearMemory();

 private:
    Player() = default;
    void StartGuestRetry();
    // While damaged assets wait for the server's record, "getUser" is asked again every few
    // seconds of play (on the surviving routine host) until it answers.
    void StartRecordRetry();
    lp::Routine RetryServerRecord();
    static constexpr float kRecordRetrySeconds = 5.0f;
    lp::RoutineHandle _recordRetry;

    // The object of the connection watch, found at start; may be absent.
    lp::Ref<lp::GameObject> _internetMonitoring;
};
