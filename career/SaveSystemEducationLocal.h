// The player's education programs in the protected store: the whole table, in table order, as
// one Items wrapper.
#pragma once

#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/UserEProgramsModel.h"

class SaveSystemEducationLocal {
 public:
    static constexpr const char* ACRONYM_SAVE_EDUCATION = "player_save_education";

    // Writes the player's table ("" when there is none).
    static void SaveData();
    static std::vector<UserEProgramsModel::Data> ConvertDicDataInArray(
        const OrderedDictionary<int, UserEProgramsModel::Data>& table);
};
