/*
 * Flattens the player's program table into a list of rows and stores it as JSON under one key,
 * replacing the earlier save.
 */
#include "career/SaveSystemEducationLocal.h"

#include "core/JsonHelper.h"
#include "core/PlayerPrefsSafe.h"
#include "player/EducationDirectory.h"

void SaveSystemEducationLocal::SaveData() {
    const auto& table = EducationDirectory::Instance().UserEducationData;
    PlayerPrefsSafe::SetString(ACRONYM_SAVE_EDUCATION,
                               table ? JsonHelper::ToJson(ConvertDicDataInArray(*table)) : "");
}

std::vector<UserEProgramsModel::Data> SaveSystemEducationLocal::ConvertDicDataInArray(
    const OrderedDictionary<int, UserEProgramsModel::Data>& table) {
    std::vector<UserEProgramsModel::Data> rows;
    rows.reserve(table.Count());
    // The table key is dropped here, so after a save a program is known just by the ids inside its
    // row.
    for (const auto& [id, row] : table) rows.push_back(row);
    return rows;
}
