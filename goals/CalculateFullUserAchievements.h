// The count stages' two views: the number of earned achievements and every catalogue stage.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/ACountStagesModel.h"
#include "goals/AchievementsDirectory.h"

class CalculateFullUserAchievements {
 public:
    static int GetCountFullUserA() {
        return static_cast<int>(AchievementsDirectory::Instance().UserAchievements.Count());
    }
    // A copy of the stage catalogue, in catalogue order.
    static OrderedDictionary<int, ACountStagesModel::Data> GetProgressA() {
        return AchievementsDirectory::Instance().AllACountStages;
    }
};
