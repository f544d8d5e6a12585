/*
 * Keeps two separate lists in the preferences, pending gains and server totals, and reads a
 * missing one as an empty vector. The totals are only read and deleted here, while SaveData
 * replaces the whole list of gains.
 */
#include "player/SaveExpStruct.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"

void SaveExpStruct::SaveData(const std::vector<SaveExp>& gains) const {
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(AcronymJobExp, gains);
}

std::vector<SaveExp> SaveExpStruct::GetEntryData() const {
    return GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<SaveExp>(AcronymJobExp)
        .value_or(std::vector<SaveExp>{});
}

std::vector<ExpServerModel> SaveExpStruct::GetServerTotals() {
    return GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<ExpServerModel>(SAVE_EXP_IN_SERVER)
        .value_or(std::vector<ExpServerModel>{});
}

std::vector<SaveExp> SaveExpStruct::GetRenderData() const {
    std::vector<SaveExp> entries = GetEntryData();
    // Totals are appended and not merged with the gains, so a profession can appear twice: a gain
    // of 5 and a total of 40 give two entries, 5 and then 40.
    for (const ExpServerModel& total : GetServerTotals())
        entries.push_back(SaveExp{total.ProfessionId, total.ExpInServer, true});
    return entries;
}

void SaveExpStruct::DelData() {
    PlayerPrefsSafe::DeleteKey(AcronymJobExp);
    PlayerPrefsSafe::DeleteKey(SAVE_EXP_IN_SERVER);
}
