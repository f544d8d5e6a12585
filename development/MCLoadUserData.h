// Loader of the player's master-class trainings from the server ("getUserMasterClasses").
#pragma once

#include "platform/time/Task.h"

class MCLoadUserData {
 public:
    // True once the trainings are loaded (server or local copy); a server load lowers it.
    static inline bool IsLoadingData = false;

    // Started without waiting; ends at once without a uid.
    void LoadMClassServerData();

 private:
    static lp::Task<void> Load();
};
