#include "goals/LoadLocalUserProgressAchievements.h"

#include <utility>

#include "goals/AchievementTables.h"
#include "goals/AchievementsConst.h"
#include "goals/AchievementsDirectory.h"

OrderedDictionary<int, ACategoryProgress::Data> LoadLocalUserProgressAchievements::GetProgressA() {
    auto table = AchievementTables::Read<ACategoryProgress::Data>(
        AchievementsConst::USER_ACHIEVEMENTS_PROGRESS, &ACategoryProgress::Data::acategory_id);
    return table ? std::move(*table) : OrderedDictionary<int, ACategoryProgress::Data>{};
}

OrderedDictionary<int, ACategoryProgress::Data>& LoadLocalUserProgressAchievements::Current() {
    // The directory's table is what was last stored (every write and load goes through it); it is
    // empty only until the first load of this run, and then the stored table is the base.
    auto& table = AchievementsDirectory::Instance().UserACategoryProgress;
    if (table.Empty()) {
        if (auto stored = AchievementTables::Read<ACategoryProgress::Data>(
                AchievementsConst::USER_ACHIEVEMENTS_PROGRESS, &ACategoryProgress::Data::acategory_id))
            table = std::move(*stored);
    }
    return table;
}

void LoadLocalUserProgressAchievements::AddProgress(const ACategoryProgress::Data& row) {
    ACategoryProgress::Data saved = row;
    saved.IsSaveServer = false;
    Current().Set(saved.acategory_id, saved);
    SaveProgress();
}

void LoadLocalUserProgressAchievements::SaveProgress() {
    AchievementTables::Write(AchievementsConst::USER_ACHIEVEMENTS_PROGRESS,
                             AchievementsDirectory::Instance().UserACategoryProgress);
}
