#pragma once

#include "platform/scene/Color.h"

#include <string>

// The soft red of the HUD counters and the markup tags of a grey text part.
struct ColorConst {
    static inline const float R_RedSoft = 255;
    static inline const float G_RedSoft = 163;
    static inline const float B_RedSoft = 181;

    static inline const std::string GRAY_COLOR_TAG = "<color=#aaadb4>";
    static inline const std::string END_TAG = "</color>";

    static lp::Color GetRedSoft() {
        return {R_RedSoft / 255.0f, G_RedSoft / 255.0f, B_RedSoft / 255.0f, 1.0f};
    }
};
