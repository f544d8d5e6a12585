/*
 * A plain value, opaque white by default, whose equality compares channels exactly.
 */
#pragma once
// An RGBA colour with channels in 0..1.

#include <cstdint>

namespace lp {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB and an alpha.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        // Shifts and masks pick out one byte per channel, and bits above the low 24 are ignored:
        // 0xFF8000 gives r = 1, g = 128/255 (about 0.502), b = 0.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
};

}  // namespace lp
