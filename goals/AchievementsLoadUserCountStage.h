// Loader of the player's reached achievement count stages from the server
// ("getUserACountStages").
#pragma once

#include "platform/time/Task.h"

class AchievementsLoadUserCountStage {
 public:
    // Started without waiting; ends at once without a uid.
    void LoadACountStageServerData();

 private:
    static lp::Task<void> Load();
};
