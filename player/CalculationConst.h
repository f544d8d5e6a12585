// Constants of the economy tick.
#pragma once

struct CalculationConst {
    // Seconds of play between two applied minutes.
    static constexpr int DYNAMIC_CALC_DELAY = 60;
};
