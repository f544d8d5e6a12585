// Loader of the player's achievement category progress from the server
// ("getUserACategoryProgress").
#pragma once

#include <string>

#include "platform/time/Task.h"

class AchievementsLoadUserProgress {
 public:
    // Started without waiting; ends at once without a uid.
    void LoadAcategoryServerData();

 private:
    static lp::Task<void> Load(std::string uid);
};
