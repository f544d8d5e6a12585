#include "core/models/MCTrainingModel.h"

#include "core/models/RecordTexts.h"
#include "platform/services/Log.h"

bool MCTrainingModel::Data::is_training_begin() const { return record_texts::IsFilled(training_begin); }

bool MCTrainingModel::Data::is_training_end() const { return record_texts::IsFilled(training_end); }

void MCTrainingModel::Data::EndTraining() {
    training_end = record_texts::NowText();
    lp::Log::Info("EndTraining: mclass_level_id " + std::to_string(mclass_level_id) + " " + training_end);
}
