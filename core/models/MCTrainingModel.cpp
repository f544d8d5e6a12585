/*
 * Derives the begun and ended states of a training from its two date texts, and ends it by writing
 * the second one.
 */
#include "core/models/MCTrainingModel.h"

#include "core/ConvertTime.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"

bool MCTrainingModel::Data::is_training_begin() const { return !lp::Trim(training_begin).empty(); }

bool MCTrainingModel::Data::is_training_end() const { return !lp::Trim(training_end).empty(); }

void MCTrainingModel::Data::EndTraining() {
    // Stamped before the log line, which prints the new value; a second call overwrites the first
    // stamp.
    training_end = ConvertTime::NowText();
    lp::Log::Info("EndTraining: mclass_level_id " + std::to_string(mclass_level_id) + " " + training_end);
}
