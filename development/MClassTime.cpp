/*
 * Works out a level's remaining seconds from its start text and study time, and turns seconds or
 * study time into a diamond price, without changing the record.
 */
#include "development/MClassTime.h"

#include <algorithm>
#include <cmath>

#include "core/ConvertTime.h"
#include "platform/services/IClock.h"
#include "platform/services/NumberCast.h"
#include "platform/services/Services.h"

namespace MClassTime {

std::optional<double> SecondsLeft(const MCTrainingModel::Data& record) {
    const auto begin = ConvertTime::ParseMoment(record.training_begin);
    if (!begin) return std::nullopt;
    const double since = (lp::Services::Clock().Now() - *begin).TotalSeconds();
    return static_cast<double>(record.study_time) * 60.0 - since;
}

bool IsPlaceholderBegin(const MCTrainingModel::Data& record) {
    const auto begin = ConvertTime::ParseMoment(record.training_begin);
    return begin && begin->year() < 2;
}

int PriceOfSecondsLeft(double secondsLeft) {
    // Written as a negated test so that NaN also ends up at 0.
    if (!(secondsLeft > 0)) return 0;
    // Integer division drops the part minute before one is added: 59 seconds cost 1, 60 cost 2 and
    // 150 cost 3.
    return lp::SaturatedTrunc<int>(secondsLeft) / 60 + 1;
}

int PriceOfStudyTime(float studyTime) {
    // NaN is tested first because std::max(NaN, 1.0f) would return the NaN.
    return std::isnan(studyTime) ? 1 : lp::SaturatedTrunc<int>(std::max(studyTime, 1.0f));
}

}  // namespace MClassTime
