// The achievement loaders. Until the achievements feature keeps what they bring, they only ask
// the server; the feature's local copies stand meanwhile.

#include <exception>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsUserModel.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void AchievementsLoadUserData::LoadAchievementsServerData() {
    lp::Spawn(Load(PlayerPrefsSafe::GetString(Global::PLAYER_UID)));
}

lp::Task<void> AchievementsLoadUserData::Load(std::string uid) {
    try {
        co_await HttpClient().GetUserAchievements(uid);
    } catch (const std::exception& error) {
        lp::Log::Info(error.what());
    }
}

void AchievementsLoadUserProgress::LoadAcategoryServerData() {
    lp::Spawn(Load(PlayerPrefsSafe::GetString(Global::PLAYER_UID)));
}

lp::Task<void> AchievementsLoadUserProgress::Load(std::string uid) {
    try {
        co_await HttpClient().GetUserACategoryProgress(uid);
    } catch (const std::exception& error) {
        lp::Log::Info(error.what());
    }
}

void AchievementsLoadUserCountStage::LoadACountStageServerData() { lp::Spawn(Load()); }

lp::Task<void> AchievementsLoadUserCountStage::Load() { co_await HttpClient().GetUserACountStages(); }
