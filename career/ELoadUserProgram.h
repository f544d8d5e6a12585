// Loader of the player's education programs; the economy waits for its load mark.
#pragma once

class ELoadUserProgram {
public:
    static inline bool IsLoadingUserProgramData = false;
};
