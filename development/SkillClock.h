// The skill trainings' clock: the device clock, so a study goes on while the game is closed.
#pragma once

#include <optional>

#include "core/models/SkillTraningModel.h"

namespace SkillClock {

// Seconds still to go of a running training (negative once overdue); none for a training not
// running or whose start is no moment.
std::optional<double> RemainingSeconds(const SkillTraningModel::Data& training);

// The first running training in map order; none when none runs.
const SkillTraningModel::Data* FirstRunning();

// Whether any training has begun and not ended.
bool AnyRunning();

}  // namespace SkillClock
