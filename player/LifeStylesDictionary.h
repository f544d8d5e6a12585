// The process-wide lifestyle directory: the player's skill trainings, which the economy reads,
// and each selectable character's starting lifestyles, which the character choice fills.
#pragma once

#include <map>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/CharacterLifestylesModel.h"
#include "core/models/ResponseLifestylesModel.h"
#include "core/models/SkillTraningModel.h"

class LifeStylesDictionary {
 public:
    static LifeStylesDictionary& Instance() {
        static LifeStylesDictionary instance;
        return instance;
    }

    // The lifestyle catalogue by lifestyle_id; empty until its loader has run.
    OrderedDictionary<int, ResponseLifestylesModel::Data> AllLifestylesDictionary;
    // The player's skill trainings by lifestyle_id, one per lifestyle.
    OrderedDictionary<int, SkillTraningModel::Data> TrainingUserSkill;

    // Empties the trainings before a loader refills them.
    void ClearLocalSkillTrainingModelData() { TrainingUserSkill.Clear(); }
    // Forgets the player's trainings, the pending-report queues and the stored trainings.
    void ClearSaveSkillTrainingExitInAccount() {
        TrainingUserSkill.Clear();
        PlayerPrefsSafe::SetString("Skill_KEY_SET_START_USER", "");
        PlayerPrefsSafe::SetString("Skill_KEY_SET_END_USER", "");
        PlayerPrefsSafe::SetString("Skill_KEY_SET_ACTIVE_USER", "");
        PlayerPrefsSafe::DeleteKey("Skill_user_training_save");
    }
    // The catalogue row of a lifestyle; none when the catalogue lacks it.
    const ResponseLifestylesModel::Data* Lifestyle(int lifestyle_id) const {
        return AllLifestylesDictionary.Find(lifestyle_id);
    }
    // The starting lifestyles by group position (0, 1, 2 ...), each group the consecutive rows
    // of one character; the character of a group is its first row's.
    std::map<int, std::vector<CharacterLifestylesModel::Data>> CharacterLifestylesDictionary;
};
