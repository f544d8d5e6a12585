// The process-wide character level table: rows by character_level_id; the next level of L is the
// row L + 1.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/CharacterLevelModel.h"

class LevelDirectory {
 public:
    static LevelDirectory& Instance() {
        static LevelDirectory instance;
        return instance;
    }

    OrderedDictionary<int, CharacterLevelModel::Data> CharacterLevelLevelData;
};
