// The process-wide quest-target checker: the economy and the level-up report to it.
#pragma once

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
};
