// The process-wide achievement-progress calculator. Other features tell it what happened (money
// changed, diamonds spent, a minute of play, health restored, programs finished); it raises the
// matching category's progress, earns every catalogue threshold the value reached and enters the
// count stages the number of earned achievements reached. Collecting pays on the device and
// reports the collection. Its state is all in AchievementsDirectory and the store.
#pragma once

#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsModel.h"

class CalculateProgressAchievements {
 public:
    static CalculateProgressAchievements& Instance() {
        static CalculateProgressAchievements instance;
        return instance;
    }

    // Category 18 takes the current money when that is higher.
    void UpdateSystemMoney();
    // A negative diamond change raises category 17 by its size.
    void SpentDiamonds(double addedSoldDiamonds);
    // Each economy tick: category 1, then the current job's wealth category.
    void InvokeChangesCalculateOneMinute();
    void CalculateStay();
    void CalculateWork();
    // Category 11 rises by the health really added.
    void CalculateHealer(float addhealth);
    // Categories 12 to 14 take the numbers of finished programs of stages 1 to 3.
    void UpdateEductionSystem();
    // When the sync's scene opens: money and education, both checks, the stored progress.
    void CheckUpdateAMainScene();

    void CheckCompletedAchievements();
    void CheckCompletedACountStageAchievements();

    // Collects an earned, uncollected achievement's reward; true when it paid.
    bool GetRewardedA(int achievementsId);
    // Collects a count stage's reward once enough achievements are earned; true when it paid.
    bool GetRewardedACountStage(const ACountStagesModel::Data& stage);

    // A copy of the category's progress row; value 0 when none is stored.
    ACategoryProgress::Data GetProgressToAchievements(int aCategoryId) const;
    // The one writer of progress: a value above the row's, truncated and held to the int range,
    // is stored and checked, and the open panel refreshed.
    void AddProgress(ACategoryProgress::Data row, double newProgress);

    // The wealth category of a profession; 0 (which no achievement uses) for others.
    static int ProfessionCategory(int professionId);

 private:
    CalculateProgressAchievements() = default;
    void SetUserAchievementsCategory(const AchievementsModel::Data& achievement);
};
