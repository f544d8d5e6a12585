// The process-wide lifestyle directory; the economy reads the player's skill trainings.
#pragma once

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
};
