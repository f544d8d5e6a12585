// The local copy of the player's skill trainings.
#pragma once

class SkillSaveSystemLocal {
 public:
    static constexpr const char* ACRONYM_SAVE_SKILL = "Skill_user_training_save";

    // Writes every training of the directory, in its order, as an Items wrapper.
    static void SaveData();
};
