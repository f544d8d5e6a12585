// Loader of the player's earned achievements from the server ("getUserAchievements").
#pragma once

#include <string>

#include "platform/time/Task.h"

class AchievementsLoadUserData {
 public:
    // Started without waiting; ends at once without a uid.
    void LoadAchievementsServerData();

 private:
    static lp::Task<void> Load(std::string uid);
};
