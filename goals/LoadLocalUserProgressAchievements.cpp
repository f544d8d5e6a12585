#include "goals/LoadLocalUserProgressAchievements.h"

#include <utility>

#include "goals/AchievementTables.h"
#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"

OrderedDictionary<int, ACategoryProgress::Data> LoadLocalUserProgressAchievements::GetProgressA() {
    auto table = AchievementTables::Read<ACategoryProgress::Data>(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS,
                                                                  &ACategoryProgress::Data::acategory_id);
    return table ? std::move(*table) : OrderedDictionary<int, ACategoryProgress::Data>{};
}

void LoadLocalUserProgressAchievements::AddProgress(const ACategoryProgress::Data& row) {
    auto& directory = AchievementsDirectory::Instance();
    auto stored = AchievementTables::Read<ACategoryProgress::Data>(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS,
                                                                   &ACategoryProgress::Data::acategory_id);
    OrderedDictionary<int, ACategoryProgress::Data> table =
        stored ? std::move(*stored) : directory.UserACategoryProgress;
    ACategoryProgress::Data saved = row;
    saved.IsSaveServer = false;
    table.Set(saved.acategory_id, saved);
    directory.UserACategoryProgress = std::move(table);
    SaveProgress();
}

void LoadLocalUserProgressAchievements::SaveProgress() {
    AchievementTables::Write(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS,
                             AchievementsDirectory::Instance().UserACategoryProgress);
}
