// Loader of the player's skill trainings; the economy waits for its load mark.
#pragma once

#include "platform/time/Task.h"

class SkillLoadUser {
 public:
    static inline bool IsLoadingData = false;
    // Rebuilds the trainings from the local copy and raises the load mark.
    void LoadLocalUserData();
    // Reloads the trainings from the server; started without waiting, ends at once without a uid.
    void LoadSkillServerData();

 private:
    static lp::Task<void> LoadFromServer();
};
