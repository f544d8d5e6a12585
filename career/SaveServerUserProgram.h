// The two pending-report queues of education: starts and completions, one mark per program,
// true once the server confirmed that report. Marks are never removed one by one.
#pragma once

#include <string>

#include "career/GetAllUserEProgramFromMemory.h"

class SaveServerUserProgram {
 public:
    static constexpr const char* KEY_SET_START_USER_PROGRAM = "KEY_SET_START_USER_PROGRAM";
    static constexpr const char* KEY_SET_END_USER_PROGRAM = "KEY_SET_END_USER_PROGRAM";

    static SaveServerUserProgram& Instance() {
        static SaveServerUserProgram instance;
        return instance;
    }

    void ChangesSaveStartEProgram(int eProgramId, bool isRequestServer) const {
        SaveProgram(KEY_SET_START_USER_PROGRAM, eProgramId, isRequestServer);
    }
    void ChangesSaveEndEProgram(int eProgramId, bool isRequestServer) const {
        SaveProgram(KEY_SET_END_USER_PROGRAM, eProgramId, isRequestServer);
    }
    // Sets the mark of every entry of the program, or appends one.
    void SaveProgram(const std::string& keyEProgram, int eProgramId, bool isRequestStatusServer) const;
    // Whether the queue holds an unconfirmed mark of the program.
    bool IsUnsent(const std::string& keyEProgram, int eProgramId) const;
    void ClearSaveLogic() const;

 private:
    GetAllUserEProgramFromMemory _memory;
};
