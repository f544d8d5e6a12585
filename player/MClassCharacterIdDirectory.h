// The process-wide master-class directory; the economy reads the player's master-class
// trainings.
#pragma once

#include "core/PlayerPrefsSafe.h"

#include <map>

#include "core/OrderedDictionary.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/MClassCharModel.h"

class MClassCharacterIdDirectory {
 public:
    static MClassCharacterIdDirectory& Instance() {
        static MClassCharacterIdDirectory instance;
        return instance;
    }

    // The master-class catalogue of each character: character id -> mclass_level_id -> row; empty
    // until the self-development feature loads it.
    std::map<int, OrderedDictionary<int, MClassCharModel::Data>> MClassCharacterId;
    // The player's master-class trainings by mclass_level_id.
    OrderedDictionary<int, MCTrainingModel::Data> UserMasterClass;

    // Forgets the player's trainings, both pending-report queues and the stored trainings.
    void ClearSaveMCData() {
        UserMasterClass.Clear();
        PlayerPrefsSafe::SetString("MASTER_C_KEY_SET_START_USER", "");
        PlayerPrefsSafe::SetString("MASTER_C_KEY_SET_END_USER", "");
        PlayerPrefsSafe::DeleteKey("mc_player_save");
    }
};
