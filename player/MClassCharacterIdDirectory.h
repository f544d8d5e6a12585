// The process-wide master-class directory: each character's catalogue of master-class levels and
// the player's master-class trainings, which the economy reads.
#pragma once

#include "core/PlayerPrefsSafe.h"

#include <map>

#include "core/OrderedDictionary.h"
#include "core/models/MCTrainingModel.h"
#include "core/models/MClassCharModel.h"
#include "player/PlayerConst.h"

class MClassCharacterIdDirectory {
 public:
    static constexpr const char* MASTER_C_KEY_SET_START_USER = "MASTER_C_KEY_SET_START_USER";
    static constexpr const char* MASTER_C_KEY_SET_END_USER = "MASTER_C_KEY_SET_END_USER";
    static constexpr const char* ACRONYM_SAVE_MASTER_CLASS = "mc_player_save";

    static MClassCharacterIdDirectory& Instance() {
        static MClassCharacterIdDirectory instance;
        return instance;
    }

    // The master-class catalogue of each character: character id -> mclass_level_id -> row, in
    // the order the rows came.
    std::map<int, OrderedDictionary<int, MClassCharModel::Data>> MClassCharacterId;
    // The player's master-class trainings by mclass_level_id.
    OrderedDictionary<int, MCTrainingModel::Data> UserMasterClass;

    // The catalogue of the character under "CharacterId"; none when that character has no table.
    OrderedDictionary<int, MClassCharModel::Data>* GetMClassCurrentCharacterId() {
        auto table = MClassCharacterId.find(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID));
        return table == MClassCharacterId.end() ? nullptr : &table->second;
    }
    // The current character's catalogue row of a level; none when absent.
    const MClassCharModel::Data* FindCurrentLevel(int mclass_level_id) {
        auto* table = GetMClassCurrentCharacterId();
        return table ? table->Find(mclass_level_id) : nullptr;
    }

    void ClearLocalMcData() { UserMasterClass.Clear(); }

    // Forgets the player's trainings, both pending-report queues and the stored trainings; the
    // catalogues stay.
    void ClearSaveMCData() {
        UserMasterClass.Clear();
        PlayerPrefsSafe::SetString(MASTER_C_KEY_SET_START_USER, "");
        PlayerPrefsSafe::SetString(MASTER_C_KEY_SET_END_USER, "");
        PlayerPrefsSafe::DeleteKey(ACRONYM_SAVE_MASTER_CLASS);
    }
};
