#pragma once
// The process-wide skill catalogue: for each character, the skills (lifestyles) it may train.
// Empty until its loader has run.

#include <map>

#include "core/OrderedDictionary.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/SkillModel.h"

class SkillDirectory {
 public:
    static SkillDirectory& Instance() {
        static SkillDirectory instance;
        return instance;
    }

    // character id -> lifestyle_id -> skill row.
    std::map<int, OrderedDictionary<int, SkillModel::Data>> SkillData;

    // The table of the character stored under "CharacterId"; none when it has none.
    const OrderedDictionary<int, SkillModel::Data>* GetCharacterIdSkillData() const {
        const auto found = SkillData.find(PlayerPrefsSafe::GetInt("CharacterId"));
        return found == SkillData.end() ? nullptr : &found->second;
    }
    // The current character's row of a lifestyle; none when absent.
    const SkillModel::Data* Row(int lifestyle_id) const {
        const auto* table = GetCharacterIdSkillData();
        return table ? table->Find(lifestyle_id) : nullptr;
    }
};
