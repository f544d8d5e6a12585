// Loader of the player's earned achievements: from the server at start-up ("getUserAchievements"),
// else from the store. A server load merges: records the server lacks stay, and a collect the
// server has not heard of yet stays collected.
#pragma once

#include <vector>

#include "core/models/AchievementsUserModel.h"
#include "platform/time/Task.h"

class AchievementsLoadUserData {
 public:
    // Started without waiting; nothing at all without a uid.
    void LoadAchievementsServerData();
    static lp::Task<void> LoadServer();
    static void LoadLocalUserData();
    // The server's rows merged into the stored records; raises on a repeated id.
    static void ApplyServerRows(const std::vector<AchievementsUserModel::Data>& rows);
};
