// Bounded arithmetic on the player's assets: int sums that saturate instead of overflowing,
// doubles cut toward zero into the int range, and the free hours left of a day.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/services/NumberCast.h"

struct AssetArithmetic {
    // a + b, held inside the int range (a signed overflow would be undefined behaviour).
    static int SaturatingAdd(int a, int b) {
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }

    // The value cut toward zero; out-of-range values saturate and NaN reads as 0, because a
    // plain cast of either is undefined behaviour.
    static int TruncateToInt(double value) { return lp::SaturatedTrunc<int>(value); }

    // Hours of the day left free for a summed free-time change per minute: 24 minus its size,
    // in single precision, so a surplus lowers free time as a cost does.
    static float FreeTimeLeft(double summedFreeTime) {
        return 24.0f - std::fabs(static_cast<float>(summedFreeTime));
    }
};
