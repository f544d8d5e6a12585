#include "core/models/SkillTraningModel.h"

#include "core/models/RecordTexts.h"
#include "platform/services/Log.h"

bool SkillTraningModel::Data::is_training_begin() const { return record_texts::IsFilled(training_begin); }

bool SkillTraningModel::Data::is_training_end() const { return record_texts::IsFilled(training_end); }

void SkillTraningModel::Data::EndTraining() {
    training_end = record_texts::NowText();
    lp::Log::Info("EndTraining: lifestyle_id " + std::to_string(lifestyle_id) + " " + training_end);
}
