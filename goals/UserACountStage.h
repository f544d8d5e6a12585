// The player's reached count stages in the store ("Achievements_user_Count_Stage"): entering a
// reached stage, and the sync's third worker, which reports the collected stages the server has
// not confirmed. Only collected stages are reported: the server keeps what was collected, and a
// new login enters the reached, uncollected ones again from the number of earned achievements.
#pragma once

#include <string>

#include "core/HttpClient.h"
#include "core/OrderedDictionary.h"
#include "core/models/ACountStagesModel.h"
#include "goals/AchievementsConst.h"
#include "goals/IUpdateSystem.h"

class UserACountStage : public IUpdateSystem {
 public:
    static inline const std::string KeyUserACountStage = AchievementsConst::USER_ACOUNT_STAGES;

    // The stored stages; empty when nothing readable is stored.
    static OrderedDictionary<int, ACountStagesModel::Data> GetAllUserACountStage();
    // Writes the directory's stages.
    static void SaveData();
    // Marks the stage confirmed and saves.
    static void SaveData(int acount_stage_id);
    // Enters a reached stage from the catalogue, uncollected and unconfirmed; nothing when the
    // stored stages hold it already or the catalogue lacks it.
    static void AddCountStage(int acount_stage_id);

    // Stops at the first report that gets no answer; the rest wait for the next pass.
    lp::Task<void> UpdateServerRequest() override;

 private:
    HttpClient _httpClient;
};
