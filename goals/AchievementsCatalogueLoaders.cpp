/*
 * Fills the directory's two catalogue tables. Each Start spawns a static coroutine that hands its
 * class's Fill to CatalogueCache::Load and then runs a completion check, while the mock loads send
 * cached rows through the same Fill. Fill refuses an empty list by raising, so a catalogue is
 * replaced whole or kept.
 */
#include "goals/AchievementsCatalogueLoaders.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "goals/AchievementTables.h"
#include "goals/AchievementsDirectory.h"
#include "goals/CalculateProgressAchievements.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void LoadGetAllAchievements::Start() { lp::Spawn(LoadAllAchievements()); }

lp::Task<void> LoadGetAllAchievements::LoadAllAchievements() {
    co_await CatalogueCache::Load(CacheFiles::AllAchievements, HttpClient().GetAchievements(), Fill);
    // Placed after the await so that the check sees the filled catalogue; an exception out of Load
    // skips it.
    CalculateProgressAchievements::Instance().CheckCompletedAchievements();
}

void LoadGetAllAchievements::LoadMockAllAchievements() {
    try {
        // A refusal by Fill lands in the same handler as a failed read: it is logged and the old
        // catalogue stays.
        Fill(CatalogueCache::Read<AchievementsModel::Data>(CacheFiles::AllAchievements));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("LoadGetAllAchievements: ") + error.what());
    }
}

void LoadGetAllAchievements::Fill(const std::vector<AchievementsModel::Data>& rows) {
    if (rows.empty()) throw std::runtime_error("no achievements");
    // ToTable finishes before the assignment starts, so its exception on a repeated id can't leave
    // a half-filled table.
    AchievementsDirectory::Instance().AllAchievements =
        AchievementTables::ToTable(rows, &AchievementsModel::Data::achievement_id, "achievement_id");
}

void AchievementsLoadACountStages::Start() { lp::Spawn(LoadACountStages()); }

lp::Task<void> AchievementsLoadACountStages::LoadACountStages() {
    co_await CatalogueCache::Load(CacheFiles::ACountStages, HttpClient().GetACountStages(), Fill);
    CalculateProgressAchievements::Instance().CheckCompletedACountStageAchievements();
}

void AchievementsLoadACountStages::LoadMockACountStages() {
    try {
        Fill(CatalogueCache::Read<ACountStagesModel::Data>(CacheFiles::ACountStages));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AchievementsLoadACountStages: ") + error.what());
    }
}

void AchievementsLoadACountStages::Fill(const std::vector<ACountStagesModel::Data>& rows) {
    // Raising, rather than returning, lets the caller tell unusable rows from a good fill.
    if (rows.empty()) throw std::runtime_error("no count stages");
    AchievementsDirectory::Instance().AllACountStages =
        AchievementTables::ToTable(rows, &ACountStagesModel::Data::acount_stage_id, "acount_stage_id");
}
