// The player's earned achievements in the store ("player_save_achievements") and their reports:
// the sync's first worker sends every record the server has not confirmed.
#pragma once

#include <optional>
#include <string>

#include "core/HttpClient.h"
#include "core/OrderedDictionary.h"
#include "core/models/AchievementsUserModel.h"
#include "goals/AchievementsConst.h"
#include "goals/IUpdateSystem.h"

class AchievementsUserSystem : public IUpdateSystem {
 public:
    static inline const std::string Key = AchievementsConst::USER_ACHIEVEMENTS;

    // Writes the directory's earned achievements.
    static void SaveData();
    // The records stored under the key; none when nothing readable is stored.
    static std::optional<OrderedDictionary<int, AchievementsUserModel::Data>> GetData(const std::string& key);
    // Marks the record confirmed and saves, provided it still holds the reported collect state
    // (a collect made while an older report was on its way must be reported again).
    static void ServerRequestsData(int dataId, int reportedRewardIsReceived);

    // Reports one record: "setUserAchievement", then for a collected one
    // "setUserAchievementRewardIsReceived"; the last answer's status 1 confirms it.
    lp::Task<void> ServerRequest(int achievementsId, int reward_is_received);
    lp::Task<void> UpdateServerRequest() override;

 private:
    HttpClient _httpClient;
};
