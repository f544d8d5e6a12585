// The stored employment record: an Items wrapper holding the one record under "UserHRRecords".
#pragma once

#include <optional>
#include <vector>

#include "core/models/UserHRRecordsModel.h"

class SaveWorkStruct {
 public:
    static constexpr const char* USER_HR_RECORDS = "UserHRRecords";

    void SaveData(const std::vector<UserHRRecordsModel::Data>& records);
    // Reads the stored records; when there is one, puts the first into the employment slot and
    // sets Player::TMPVacancyId to its vacancy. None (slot unchanged) for a missing, blank, "{}",
    // empty or unreadable entry, each logged.
    std::optional<std::vector<UserHRRecordsModel::Data>> GetRenderData();
    static void DelData();
};
