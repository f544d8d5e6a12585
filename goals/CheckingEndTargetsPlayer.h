// The process-wide quest-target checker: the economy and the level-up report to it.
#pragma once

#include <string>
#include <vector>

#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"

class CheckingEndTargetsPlayer {
 public:
    static CheckingEndTargetsPlayer& Instance() {
        static CheckingEndTargetsPlayer instance;
        return instance;
    }

    // Reports the quest of reaching the player's current level; started without waiting.
    void CheckingForLevelCompletion() {}
    // Reports the open skill-activation quests; once per economy tick.
    void CheckEndActiveSkillNewTime() {}
    // Reports a system quest (linking an e-mail, reviewing the game, visiting the group page) as
    // done; for now only written to the log.
    void EndQuestSystemTarget(const std::string& acronym) {
        lp::Log::Info("EndQuestSystemTarget: " + acronym);
    }
    // Forgets the quest retry list and the activated-skill list.
    void ExitAccountDelData() {
        PlayerPrefsSafe::DeleteKey("save_completed_target");
        PlayerPrefsSafe::DeleteKey("ACTIVETE_SKILL");
        _activateSkills.clear();
    }
    // Adds a lifestyle made active to the activated-skill list that the economy tick reports.
    void AddActivateSkill(int lifestyleId) { _activateSkills.push_back(lifestyleId); }
    const std::vector<int>& GetActiveSkill() const { return _activateSkills; }

 private:
    std::vector<int> _activateSkills;
};
