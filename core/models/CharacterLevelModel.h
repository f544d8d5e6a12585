#pragma once
// The level table, as "getCharacterLevels" answers it and the level cache stores it.

#include <vector>

#include "platform/services/JsonRecord.h"

struct CharacterLevelModel {
    struct Data {
        int character_level_id = 0;
        int character_level = 0;
        int character_experience = 0;

        LP_JSON_RECORD(CharacterLevelModel::Data, character_level_id, character_level, character_experience)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(CharacterLevelModel, status, data)
};
