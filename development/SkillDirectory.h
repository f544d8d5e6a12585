#pragma once
// The process-wide skill catalogue: for each character, the skills (lifestyles) it may train.
// Empty until the self-development feature loads it.

#include <map>

#include "core/OrderedDictionary.h"
#include "core/models/SkillModel.h"

class SkillDirectory {
 public:
    static SkillDirectory& Instance() {
        static SkillDirectory instance;
        return instance;
    }

    // character id -> lifestyle_id -> skill row.
    std::map<int, OrderedDictionary<int, SkillModel::Data>> SkillData;
};
