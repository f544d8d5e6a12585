// One resend pass of the skill reports: the unconfirmed starts, the seconds still to go of the
// running training, the unconfirmed completions and the unconfirmed lifestyle choices, in that
// order, so that a completion the server did not know ("not found") follows its start again.
#pragma once

#include <functional>
#include <string>

#include "development/SkillSaveServerUser.h"
#include "platform/time/Task.h"

class ControllerToRegServerSkill {
 public:
    static constexpr int NOT_FIND_Skill = -33;
    static inline const std::string ERROR_SKILL = "ERROR_SKILL: ";

    // Runs the pass (started without waiting); a pass still running lets the new one go.
    void CheckDataUpdateServer();
    lp::Task<void> Pass();

    // The last pass still runs.
    static inline bool IsRunning = false;

 private:
    // Sends each unconfirmed entry of a queue in list order; a failure ends the walk.
    lp::Task<void> Resend(const char* key, std::function<lp::Task<void>(int lifestyleId)> send);
    lp::Task<void> SetStartUserSkill();
    lp::Task<void> SetUserSkillSecondsPassed();
    lp::Task<void> SetCompleteUserSkill();
    lp::Task<void> SetActiveUserSkill();

    GetAllSkillFromMemoryJsonF _memory;
};
