// The queue of education cancels the server has not confirmed yet, one entry per program.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/JsonRecord.h"

struct SaveEducationProgram {
    int IdProgram = 0;
    LP_JSON_RECORD(SaveEducationProgram, IdProgram)
};

class SaveCancelEduc {
 public:
    static constexpr const char* SAVE_CANCEL_Education = "CancelEducationProgram";

    static std::vector<::SaveEducationProgram> LoadData();
    static void AddEducation(int idProgram);
    static void RemoveEducation(int idProgram);
    static void SaveEducationProgram(const std::vector<::SaveEducationProgram>& list);
    static void ExitInAccount();
    // None for a missing, blank or unreadable text.
    static std::optional<std::vector<::SaveEducationProgram>> LoadSaveEducationPrograms(
        std::string_view text);
};
