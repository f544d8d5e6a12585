/*
 * Edits the stored start and completion queues by loading a whole list, changing it and storing it
 * again. A new entry gets just the program id and the confirmed mark; its other fields keep their
 * defaults, so these lists are no source of program details.
 */
#include "career/SaveServerUserProgram.h"

#include "core/PlayerPrefsSafe.h"

void SaveServerUserProgram::SaveProgram(const std::string& keyEProgram, int eProgramId,
                                        bool isRequestStatusServer) const {
    auto list = _memory.GetAllEProgram(keyEProgram).value_or(std::vector<UserEProgramsModel::Data>{});
    bool found = false;
    // The loop goes on after a match: a duplicate left at false would keep IsUnsent true and the
    // report going out.
    for (auto& entry : list) {
        if (entry.eprogram_id != eProgramId) continue;
        entry.is_save_server_element = isRequestStatusServer;
        found = true;
    }
    if (!found) {
        UserEProgramsModel::Data entry;
        entry.eprogram_id = eProgramId;
        entry.is_save_server_element = isRequestStatusServer;
        list.push_back(entry);
    }
    _memory.SetAllEProgram(keyEProgram, list);
}

bool SaveServerUserProgram::IsUnsent(const std::string& keyEProgram, int eProgramId) const {
    auto list = _memory.GetAllEProgram(keyEProgram);
    if (!list) return false;
    for (const auto& entry : *list)
        if (entry.eprogram_id == eProgramId && !entry.is_save_server_element) return true;
    return false;
}

void SaveServerUserProgram::ClearSaveLogic() const {
    PlayerPrefsSafe::SetString(KEY_SET_START_USER_PROGRAM, "");
    PlayerPrefsSafe::SetString(KEY_SET_END_USER_PROGRAM, "");
}
