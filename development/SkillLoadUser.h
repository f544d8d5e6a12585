// Loader of the player's skill trainings; the economy and the completion check wait for its
// load mark.
#pragma once

#include <optional>

#include "core/models/SkillTraningModel.h"
#include "platform/time/Task.h"

class SkillLoadUser {
 public:
    static inline bool IsLoadingData = false;
    // Rebuilds the trainings from the local copy and raises the load mark (always, also when the
    // copy does not read).
    void LoadLocalUserData();
    // Reloads the trainings from the server; started without waiting, ends at once without a uid.
    void LoadSkillServerData();
    // The server load itself: the answer, or none.
    static lp::Task<std::optional<SkillTraningModel>> LoadFromServer();
    // Applies an answer of "getUserSkills" as the server load does.
    static void Apply(const std::optional<SkillTraningModel>& answer);
};
