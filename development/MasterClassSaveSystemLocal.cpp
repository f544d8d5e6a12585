/*
 * Saves the player's whole set of master-class records at once, as an array under one key, so a
 * caller must update the directory first.
 */
#include "development/MasterClassSaveSystemLocal.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "platform/services/Log.h"

void MasterClassSaveSystemLocal::SaveData() {
    const auto rows = ConvertDicDataInArray(MClassCharacterIdDirectory::Instance().UserMasterClass);
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(ACRONYM_SAVE_MASTER_CLASS, rows);
    lp::Log::Info("SAVE_MASTER_CLASS_DATA: " + std::to_string(rows.size()) + " records");
}

std::vector<MCTrainingModel::Data> MasterClassSaveSystemLocal::ConvertDicDataInArray(
    const OrderedDictionary<int, MCTrainingModel::Data>& userMcData) {
    std::vector<MCTrainingModel::Data> rows;
    rows.reserve(userMcData.Count());
    // The dictionary key is dropped; StartStudy also stores the level's id inside the record, as
    // mclass_level_id.
    for (const auto& [id, record] : userMcData) rows.push_back(record);
    return rows;
}
