// The master-class resend pass: the starts and ends the server has not accepted yet, and the
// seconds of the running level. One pass runs its steps in order (starts, seconds, ends), so an
// end is never sent before the start of the same level that this pass sends.
#pragma once

#include <optional>

#include "core/models/MCTrainingModel.h"
#include "platform/time/Task.h"

class ControllerToRegServerMasterClass {
 public:
    static constexpr int NOT_FIND_MCLASS = -33;
    static constexpr const char* ERROR_MASTER_CLASS = "save_error_mc: ";

    // Started without waiting; nothing without a uid.
    void CheckDataUpdateServer();
    // The whole pass, awaited.
    static lp::Task<void> RunPass();
    static lp::Task<void> SetStartUserTraining();
    static lp::Task<void> SetUserTrainingSecondsPassed();
    static lp::Task<void> SetCompleteUserTraining();
    // The first record in table order that has begun and not ended, with seconds_passed set to
    // the seconds still to go (negative once over); none when there is none.
    static std::optional<MCTrainingModel::Data> GetLearningMasterClassId();
};
