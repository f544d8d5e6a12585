/*
 * Ends an education by stamping its end text, and takes a filled text as the sign that it has
 * ended.
 */
#include "core/models/UserEProgramsModel.h"

#include "core/ConvertTime.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

bool UserEProgramsModel::Data::is_training_end() const { return !lp::Trim(training_end).empty(); }

void UserEProgramsModel::Data::EndTraining() {
    // Replaces any earlier stamp without checking for one.
    training_end = ConvertTime::NowText();
    lp::Log::Info("EndTraining: eprogram_id " + std::to_string(eprogram_id) + " " + training_end);
}
