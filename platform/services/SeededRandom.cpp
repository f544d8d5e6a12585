/*
 * Draws whole and fractional numbers from one shared engine, so every draw shifts the ones after
 * it.
 */
#include "platform/services/IRandom.h"

namespace lp {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<std::int64_t> pick(minInclusive,
                                                     static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<int>(pick(engine_));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    // 2^24 + 1 evenly spaced steps, so both ends can come up.
    constexpr std::int64_t kSteps = std::int64_t{1} << 24;
    std::uniform_int_distribution<std::int64_t> pick(0, kSteps);
    const double t = static_cast<double>(pick(engine_)) / static_cast<double>(kSteps);
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
}

}  // namespace lp
