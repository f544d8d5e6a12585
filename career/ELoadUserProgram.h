// Loader of the player's education programs; the economy waits for its load mark.
#pragma once

#include <string>

#include "platform/time/Task.h"

class ELoadUserProgram {
 public:
    static inline bool IsLoadingUserProgramData = false;

    // Reloads the player's programs from the server; started without waiting, ends at once
    // without a uid (the mark then stays lowered).
    void LoadEducationsServerData();

 private:
    static lp::Task<void> Load(std::string uid);
};
