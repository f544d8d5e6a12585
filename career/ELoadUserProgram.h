// Loader of the player's education programs: from the server once per account, else from the
// protected store. The economy waits for its load mark.
#pragma once

#include <string>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/UserEProgramsModel.h"
#include "platform/time/Task.h"

class ELoadUserProgram {
 public:
    static inline bool IsLoadingUserProgramData = false;

    // The server load, started without waiting; without a uid it does nothing and the mark keeps
    // its value.
    void LoadEducationsServerData();
    // Static: the load outlives the loader that started it (the boot preload's is a temporary).
    static lp::Task<void> LoadServer();
    // The load from "player_save_education"; always raises the mark.
    static void LoadLocalUserData();
    // Seconds left from the seconds the server counted, for every program not ended.
    static void ChangesTimeServerStructInLocalStruct(OrderedDictionary<int, UserEProgramsModel::Data>& table);
    // The rows as a table in order; a repeated eprogram_id throws.
    static OrderedDictionary<int, UserEProgramsModel::Data> ToTable(
        const std::vector<UserEProgramsModel::Data>& rows);
};
