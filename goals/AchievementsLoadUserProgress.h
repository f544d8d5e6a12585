// Loader of the player's category progress: from the server at start-up
// ("getUserACategoryProgress"), else from the store. A server load merges: categories the server
// lacks stay, and each category keeps the higher value.
#pragma once

#include <vector>

#include "core/models/ACategoryProgress.h"
#include "platform/time/Task.h"

class AchievementsLoadUserProgress {
 public:
    // Started without waiting; nothing at all without a uid.
    void LoadAcategoryServerData();
    static lp::Task<void> LoadServer();
    static void LoadLocalUserData();
    // The server's rows merged into the stored rows; raises on a repeated id.
    static void ApplyServerRows(const std::vector<ACategoryProgress::Data>& rows);
};
