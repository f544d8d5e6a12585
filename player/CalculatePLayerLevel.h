// The level arithmetic: the level-up step, one threshold at a time, and the progress toward the
// next level.
#pragma once

#include <utility>

#include "core/models/CharacterLevelModel.h"

class CalculatePLayerLevel {
 public:
    struct AllDataLevel {
        int LevelPlayer = 0;
        // Share of the next threshold reached; 1 at the top level.
        float FullingLevel = 0.0f;
        float CurrentExpPlayer = 0.0f;
        float ExpInNewLevel = 0.0f;
    };

    // The row of the level and the next row, or the same row twice at the top level; a level the
    // table lacks is a lookup error.
    static std::pair<const CharacterLevelModel::Data*, const CharacterLevelModel::Data*>
    GetCurrentAndNextLevel(int level, double exp);
    static bool CheckUpLevel();
    // Carries out a pending level-up, at most one level, and returns the player's level.
    static int CalculateLevel();
    static AllDataLevel CalculateLevel(int playerLevel, double playerExperience);
    static AllDataLevel GetFullLevel();
    static AllDataLevel CalculateOtherPlayerLevel(int playerLevel, double playerExperience);
};
