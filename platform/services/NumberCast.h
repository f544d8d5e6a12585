#pragma once
// Checked conversions from a floating-point value to an integer type. A plain cast of NaN or of a
// value whose whole part does not fit the type is undefined behaviour, and such values come from
// outside (answers, stored values, forms), so every such conversion goes through these.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace lp {

// The value cut toward zero, when that fits T; none for NaN, infinities and values out of range.
template <std::integral T>
std::optional<T> CheckedTrunc(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double cut = std::trunc(value);
    // min() is a power of two (or 0) and so exact as a double; max() + 1 is one too, where max()
    // itself of a 64-bit type would round up to it.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double kBeyondMax = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    if (cut < kLowest || cut >= kBeyondMax) return std::nullopt;
    return static_cast<T>(cut);
}

// The value cut toward zero and held inside T's range; NaN reads as 0.
template <std::integral T>
T SaturatedTrunc(double value) {
    if (std::isnan(value)) return 0;
    if (auto fits = CheckedTrunc<T>(value)) return *fits;
    return value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// The value rounded half away from zero and held inside T's range; NaN reads as 0.
template <std::integral T>
T SaturatedRound(double value) {
    return SaturatedTrunc<T>(std::round(value));
}

}  // namespace lp
