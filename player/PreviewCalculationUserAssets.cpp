#include "player/PreviewCalculationUserAssets.h"

#include <memory>

#include "player/CalculateUserAssets.h"
#include "player/PlayerConst.h"

bool PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(PreviewLifeStyle lifeStyleCalculate) {
    CalculateUserAssets calculate(std::make_unique<PreviewLifeStyle>(std::move(lifeStyleCalculate)));
    return calculate.CalculateUserResource().FreeTime >= -PlayerConst::TIME;
}
