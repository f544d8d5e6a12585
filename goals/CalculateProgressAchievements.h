// The process-wide achievement-progress calculator, notified of the player's money, diamonds
// spent and each minute of play.
#pragma once

class CalculateProgressAchievements {
 public:
    static CalculateProgressAchievements& Instance() {
        static CalculateProgressAchievements instance;
        return instance;
    }

    void UpdateSystemMoney() {}
    void SpentDiamonds(double /*addedSoldDiamonds*/) {}
    void InvokeChangesCalculateOneMinute() {}
    void CalculateHealer(float /*addhealth*/) {}
    void UpdateEductionSystem() {}
};
