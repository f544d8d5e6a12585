// The stored employment record, an Items wrapper under "UserHRRecords".
#pragma once

#include <vector>

#include "core/models/UserHRRecordsModel.h"

class SaveWorkStruct {
 public:
    static constexpr const char* USER_HR_RECORDS = "UserHRRecords";
    void SaveData(const std::vector<UserHRRecordsModel::Data>& records);
};
