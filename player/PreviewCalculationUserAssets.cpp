#include "player/PreviewCalculationUserAssets.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/services/Log.h"
#include "player/CalculateUserAssets.h"
#include "player/PlayerConst.h"

bool PreviewCalculationUserAssets::CheckTimeCalculateUserAssets(PreviewLifeStyle lifeStyleCalculate) {
    CalculateUserAssets calculate(std::make_unique<PreviewLifeStyle>(std::move(lifeStyleCalculate)));
    try {
        return calculate.CalculateUserResource().FreeTime >= -PlayerConst::TIME;
    } catch (const std::exception& e) {
        // A day that cannot be summed cannot be shown to fit: the switch is refused.
        lp::Log::Error(std::string("CheckTimeCalculateUserAssets: the candidate cannot be summed: ") +
                       e.what());
        return false;
    }
}
