// Loader of the player's count stages: from the server at start-up ("getUserACountStages", the
// stages collected), else from the store. A server load merges: stages the server lacks stay, and
// a collect the server has not heard of yet stays collected.
#pragma once

#include <vector>

#include "core/models/ACountStagesModel.h"
#include "platform/time/Task.h"

class AchievementsLoadUserCountStage {
 public:
    // Started without waiting; nothing at all without a uid.
    void LoadACountStageServerData();
    static lp::Task<void> LoadServer();
    static void LoadLocalUserData();
    // The server's rows merged into the stored stages; raises on a repeated id.
    static void ApplyServerRows(const std::vector<ACountStagesModel::Data>& rows);
};
