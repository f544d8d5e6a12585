// The process-wide achievement directory: the catalogue and the player's earned achievements,
// category progress and count stages.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsModel.h"
#include "core/models/AchievementsUserModel.h"

class AchievementsDirectory {
 public:
    static AchievementsDirectory& Instance() {
        static AchievementsDirectory instance;
        return instance;
    }

    OrderedDictionary<int, AchievementsModel::Data> AllAchievements;
    OrderedDictionary<int, AchievementsUserModel::Data> UserAchievements;
    OrderedDictionary<int, ACategoryProgress::Data> UserACategoryProgress;
    OrderedDictionary<int, ACountStagesModel::Data> UserACountStages;

    // Forgets the player's part; the catalogues stay.
    void ExitInAccount() {
        UserAchievements.Clear();
        UserACategoryProgress.Clear();
        UserACountStages.Clear();
    }
};
