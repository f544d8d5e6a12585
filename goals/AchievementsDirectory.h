// The process-wide achievement directory: the two catalogues (achievements, count stages) and the
// player's earned achievements, category progress and reached count stages. Every walk goes in
// the tables' insertion order, which is the order of the rows they were filled from.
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

    // By achievement_id and acount_stage_id; kept at logout.
    OrderedDictionary<int, AchievementsModel::Data> AllAchievements;
    OrderedDictionary<int, ACountStagesModel::Data> AllACountStages;
    // The player's: by achievement_id, acategory_id and acount_stage_id.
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
