// The loaders of the player's master-class trainings: from the server ("getUserMasterClasses",
// once per account) and from the local copy.
#pragma once

#include <optional>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/MCTrainingModel.h"
#include "platform/time/Task.h"

class MCLoadUserData {
 public:
    // True once the trainings are loaded (server or local copy); a server load lowers it until
    // it ends, and a server load without a uid leaves it lowered.
    static inline bool IsLoadingData = false;
    bool IsSaveData = false;

    // The start-up form: the server load started without waiting.
    void StartServerLoad();
    // The answer, or none when none came (or there is no uid).
    lp::Task<std::optional<MCTrainingModel>> LoadMClassServerData();
    void LoadLocalUserData();

    // The rows by mclass_level_id in their order; throws on a repeated id.
    static OrderedDictionary<int, MCTrainingModel::Data> ToTable(
        const std::vector<MCTrainingModel::Data>& rows);
};
