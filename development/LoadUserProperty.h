// Loader of the player's owned property.
#pragma once

class LoadUserProperty {
public:
    static inline bool IsLoadingData = false;
    // Rebuilds the owned property from the local copy and raises the load mark.
    void LoadLocalUserData();
};
