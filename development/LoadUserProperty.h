// Loader of the player's owned property: from the server (falling back to the local copy) or
// from the local copy alone. Every load ends by refreshing the home-screen pictures of the
// active items through the registered property panel (nothing when none is registered).
#pragma once

#include <string>

#include "platform/time/Task.h"

// The local copy of the owned items: an Items wrapper of their records in directory order.
class SaveSystemLocalUserProperty {
 public:
    static inline const std::string ACRONYM_SAVE_PROPERTY = "property_player_save";
    static void SaveData();
};

class LoadUserProperty {
 public:
    // False while a server load runs, true once a load has finished.
    static inline bool IsLoadingData = false;
    // This loader has finished a load.
    bool IsSaveData = false;

    // Rebuilds the owned items from the local copy: "" or a text that does not read leaves them
    // as they are.
    void LoadLocalUserData();
    // Starts the server load without waiting (on a copy of this loader).
    void LoadPropertyServerData();
    // The server load: status 1 with rows replaces the owned items and saves them, status 1
    // without rows keeps the local copy; both mark the property as taken from the server. Any
    // other answer, or none, loads the local copy. Without a uid nothing is sent or loaded. The
    // loader must outlive the task.
    lp::Task<void> LoadFromServer();

    // After a purchase or sale whose answer never came, the server's list is what the player owns:
    // it replaces the owned items (an empty list too) with the activations still waiting to be
    // reported put back on top. No answer changes nothing. Returns whether the list was applied.
    static lp::Task<bool> Reconcile();
};
