#include "player/SaveWorkStruct.h"

#include "core/GetDataJsonFormatInPlayerPrefs.h"

void SaveWorkStruct::SaveData(const std::vector<UserHRRecordsModel::Data>& records) {
    GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(USER_HR_RECORDS, records);
}
