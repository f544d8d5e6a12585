/*
 * Prepares the achievement data when the scene opens and keeps it reported in the background.
 * Awake loads the local tables, runs the progress checks over them and starts Cycle, which waits
 * and then hands the workers to Pass. Pass launches each worker as a task of its own. OnDestroy
 * and Cycle share one bool through a shared_ptr, so the routine can still read the flag after the
 * component is gone.
 */
#include "goals/AllUpdateAchievementsSystem.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "core/StartCoroutinesConst.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "goals/AchievementsUserSystem.h"
#include "goals/CalculateProgressAchievements.h"
#include "goals/ProgressPlayerAchievementsSaveUpdateSystem.h"
#include "goals/UserACountStage.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"

namespace {

// Keeps the worker alive until its pass ends.
lp::Task<void> RunWorker(std::shared_ptr<IUpdateSystem> worker) { co_await worker->UpdateServerRequest(); }

}  // namespace

void AllUpdateAchievementsSystem::Awake() {
    try {
        // The loads come first because the check below compares progress with the achievements and
        // stages already held; against tables not yet filled it would enter them anew.
        AchievementsLoadUserData::LoadLocalUserData();
        AchievementsLoadUserCountStage::LoadLocalUserData();
        AchievementsLoadUserProgress::LoadLocalUserData();
        CalculateProgressAchievements::Instance().CheckUpdateAMainScene();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AllUpdateAchievementsSystem: ") + error.what());
        // A failure above starts no cycle, so this component then sends no reports.
        return;
    }
    std::vector<std::shared_ptr<IUpdateSystem>> workers = {
        std::make_shared<AchievementsUserSystem>(),
        std::make_shared<ProgressPlayerAchievementsSaveUpdateSystem>(),
        std::make_shared<UserACountStage>(),
    };
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
        host->StartRoutine(Cycle(_isUpdate, std::move(workers)));
    else
        StartRoutine(Cycle(_isUpdate, std::move(workers)));
}

void AllUpdateAchievementsSystem::OnDestroy() { *_isUpdate = false; }

lp::Routine AllUpdateAchievementsSystem::Cycle(std::shared_ptr<bool> isUpdate,
                                               std::vector<std::shared_ptr<IUpdateSystem>> workers) {
    while (*isUpdate) {
        // The wait stands before the pass, so the first reports leave 20 seconds after the start
        // and not with it.
        co_await lp::WaitForSeconds(kWaitForSeconds);
        Pass(workers);
    }
}

void AllUpdateAchievementsSystem::Pass(const std::vector<std::shared_ptr<IUpdateSystem>>& workers) {
    // The text is trimmed, so a uid of blanks counts as missing. The test is repeated on each
    // pass, so reports begin by themselves once a uid is stored.
    if (lp::Trim(PlayerPrefsSafe::GetString(Global::PLAYER_UID)).empty()) return;
    for (const auto& worker : workers) {
        try {
            lp::Spawn(RunWorker(worker));
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("AllUpdateAchievementsSystem: ") + error.what());
        }
    }
}
