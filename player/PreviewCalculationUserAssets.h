// The 24-hour check of a lifestyle switch.
#pragma once

#include "player/PreviewLifeStyle.h"

class PreviewCalculationUserAssets {
 public:
    // True when the candidate lifestyles with the job and the running education program leave
    // the day's 24 hours not overspent; false when the sum fails.
    static bool CheckTimeCalculateUserAssets(PreviewLifeStyle lifeStyleCalculate);
};
