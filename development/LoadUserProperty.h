// Loader of the player's owned property.
#pragma once

#include "platform/time/Task.h"

class LoadUserProperty {
 public:
    static inline bool IsLoadingData = false;
    // Rebuilds the owned property from the local copy and raises the load mark.
    void LoadLocalUserData();
    // Reloads the owned property from the server; started without waiting, ends at once without
    // a uid.
    void LoadPropertyServerData();

 private:
    static lp::Task<void> LoadFromServer();
};
