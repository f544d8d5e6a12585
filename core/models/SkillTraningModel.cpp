/*
 * Derives a skill training's begun and ended states from its date texts, and ends it by stamping
 * the second.
 */
#include "core/models/SkillTraningModel.h"

#include "core/ConvertTime.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

bool SkillTraningModel::Data::is_training_begin() const { return !lp::Trim(training_begin).empty(); }

bool SkillTraningModel::Data::is_training_end() const { return !lp::Trim(training_end).empty(); }

void SkillTraningModel::Data::EndTraining() {
    // Assigned first so that the log line prints the new stamp; calling again replaces it.
    training_end = ConvertTime::NowText();
    lp::Log::Info("EndTraining: lifestyle_id " + std::to_string(lifestyle_id) + " " + training_end);
}
