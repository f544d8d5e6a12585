#pragma once
// Timings of the home screen.

struct HomeSceneConst {
    // Seconds a home tooltip stays open.
    static constexpr float TOOLTIP_CLOSE_DELAY = 2.0f;
    // Seconds a counter takes to count from the shown value to the new one.
    static constexpr float NUMBER_NUMERATOR_DELAY = 2.0f;
};
