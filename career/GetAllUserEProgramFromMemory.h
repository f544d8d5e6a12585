// Lists of program records kept under a protected key as an Items wrapper (the pending-report
// queues).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/models/UserEProgramsModel.h"

class GetAllUserEProgramFromMemory {
 public:
    // None for a missing, blank or unreadable value.
    std::optional<std::vector<UserEProgramsModel::Data>> GetAllEProgram(const std::string& key) const {
        return GetDataJsonFormatInPlayerPrefs::GetDataInFileTwoElement<UserEProgramsModel::Data>(key);
    }
    void SetAllEProgram(const std::string& key, const std::vector<UserEProgramsModel::Data>& list) const {
        GetDataJsonFormatInPlayerPrefs::SaveDataTwoElement(key, list);
    }
};
