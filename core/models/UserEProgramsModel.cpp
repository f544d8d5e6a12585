#include "core/models/UserEProgramsModel.h"

#include "core/models/RecordTexts.h"
#include "platform/services/Log.h"

bool UserEProgramsModel::Data::is_training_end() const { return record_texts::IsFilled(training_end); }

void UserEProgramsModel::Data::EndTraining() {
    training_end = record_texts::NowText();
    lp::Log::Info("EndTraining: eprogram_id " + std::to_string(eprogram_id) + " " + training_end);
}
