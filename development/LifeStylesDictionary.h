// The process-wide lifestyle directory; the economy reads the player's skill trainings.
#pragma once

#include "core/PlayerPrefsSafe.h"

#include "core/models/SkillTraningModel.h"
#include "player/OrderedDictionary.h"

class LifeStylesDictionary {
public:
    static LifeStylesDictionary& Instance() {
        static LifeStylesDictionary instance;
        return instance;
    }

    // The player's skill trainings by lifestyle_id, one per lifestyle.
    OrderedDictionary<int, SkillTraningModel::Data> TrainingUserSkill;

    // Forgets the player's trainings, both pending-report queues and the stored trainings.
    void ClearSaveSkillTrainingExitInAccount() {
        TrainingUserSkill.Clear();
        PlayerPrefsSafe::SetString("Skill_KEY_SET_START_USER", "");
        PlayerPrefsSafe::SetString("Skill_KEY_SET_END_USER", "");
        PlayerPrefsSafe::DeleteKey("Skill_user_training_save");
    }
};
