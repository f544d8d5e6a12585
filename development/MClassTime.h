#pragma once
// The device-clock arithmetic of a master-class level: how long it still runs and what finishing
// it at once costs in diamonds.

#include <optional>

#include "core/models/MCTrainingModel.h"

namespace MClassTime {

// study_time x 60 minus the seconds since training_begin (negative once over); none when the
// start cannot be read, with one log line.
std::optional<double> SecondsLeft(const MCTrainingModel::Data& record);
// True when training_begin holds a placeholder moment (a year below 2) that never ends by itself.
bool IsPlaceholderBegin(const MCTrainingModel::Data& record);
// The fast-learning price: the whole minutes still to go plus one, 0 once no seconds are left.
int PriceOfSecondsLeft(double secondsLeft);
// The fast-learning price of a level not started: max(study_time, 1), truncated.
int PriceOfStudyTime(float studyTime);

}  // namespace MClassTime
