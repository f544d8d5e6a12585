#pragma once
// The local copy of the player's master-class trainings: every record of the directory's table,
// in table order, as an Items wrapper under "mc_player_save".

#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/MCTrainingModel.h"
#include "player/MClassCharacterIdDirectory.h"

class MasterClassSaveSystemLocal {
 public:
    static constexpr const char* ACRONYM_SAVE_MASTER_CLASS =
        MClassCharacterIdDirectory::ACRONYM_SAVE_MASTER_CLASS;

    static void SaveData();
    static std::vector<MCTrainingModel::Data> ConvertDicDataInArray(
        const OrderedDictionary<int, MCTrainingModel::Data>& userMcData);
};
