/*
 * Works out how long running skill trainings still have to go, from their stored start and study
 * length.
 */
#include "development/SkillClock.h"

#include "core/ConvertTime.h"
#include "player/LifeStylesDictionary.h"

namespace SkillClock {

std::optional<double> RemainingSeconds(const SkillTraningModel::Data& training) {
    if (!training.is_training_begin() || training.is_training_end()) return std::nullopt;
    const auto since = ConvertTime::ConvertStringInDateTime(training.training_begin);
    if (!since) return std::nullopt;
    // study_time is in minutes: 10 with 150 seconds passed leaves 600 - 150 = 450.
    return training.study_time * 60.0 - *since;
}

const SkillTraningModel::Data* FirstRunning() {
    // The pointer refers into the shared table, so clearing that table invalidates it.
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill)
        if (training.is_training_begin() && !training.is_training_end()) return &training;
    return nullptr;
}

bool AnyRunning() { return FirstRunning() != nullptr; }

}  // namespace SkillClock
