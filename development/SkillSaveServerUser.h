// The two pending-report queues of the skill trainings: starts and completions, one mark per
// lifestyle, true once the server confirmed that report. Marks are never removed one by one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/SkillTraningModel.h"

// Reads and writes one queue's list.
class GetAllSkillFromMemoryJsonF {
 public:
    // The queue's list; none when the stored text does not read as one ("" reads as empty).
    std::optional<std::vector<SkillTraningModel::Data>> GetAllSkill(const std::string& key) const;
    void SetAllSkill(const std::string& key,
                     const std::optional<std::vector<SkillTraningModel::Data>>& list) const;
};

class SkillSaveServerUser {
 public:
    static constexpr const char* KEY_SET_START_USER = "Skill_KEY_SET_START_USER";
    static constexpr const char* KEY_SET_END_USER = "Skill_KEY_SET_END_USER";
    // A lifestyle choice the server has not confirmed yet (same shape, cleared at account exit).
    static constexpr const char* KEY_SET_ACTIVE_USER = "Skill_KEY_SET_ACTIVE_USER";

    static SkillSaveServerUser& Instance() {
        static SkillSaveServerUser instance;
        return instance;
    }

    void ChangesSaveStartSkill(int lifestyle_id, bool sent) const {
        SaveProgram(KEY_SET_START_USER, lifestyle_id, sent);
    }
    // A confirmed completion also runs the learn-skill quest check.
    void ChangesSaveEndSkill(int lifestyle_id, bool sent) const;
    void ChangesSaveActiveSkill(int lifestyle_id, bool sent) const {
        SaveProgram(KEY_SET_ACTIVE_USER, lifestyle_id, sent);
    }
    // Sets the mark of every entry of the lifestyle, or appends one.
    void SaveProgram(const std::string& key, int lifestyle_id, bool sent) const;
    // Whether the queue holds an unconfirmed mark of the lifestyle.
    bool IsUnsent(const std::string& key, int lifestyle_id) const;
    void ClearSaveLogic() const;

 private:
    GetAllSkillFromMemoryJsonF _memory;
};
