// Loads the skill catalogue when its scene starts: the current character's table from the
// server (written to its cache file), else the tables of all three characters from their cache
// files or built-in copies.
#pragma once

#include <optional>
#include <vector>

#include "core/models/SkillModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class SkillLoad : public lp::Component {
 public:
    static constexpr int KeyCharacterId2 = 2;
    static constexpr int KeyCharacterId3 = 3;
    static constexpr int KeyCharacterId4 = 4;

    void Start() override;

    static lp::Task<void> Load();
    // Applies the answer for a character; returns whether the server's rows were used.
    static bool Apply(int characterId, const std::optional<SkillModel>& answer);

 private:
    // Replaces the character's table; false (table unchanged) when an id repeats.
    static bool Fill(int characterId, const std::vector<SkillModel::Data>& rows);
};
