#pragma once
// The play clock. deltaTime is the frame's scaled delta (the real delta clamped to 1/3 s, times
// timeScale; 0 while paused); time is the play time, which inside a fixed tick is that tick's own
// time. The engine advances it; nothing reads the wall clock.

#include <cstdint>

namespace lp {

class Time {
 public:
    static float deltaTime() { return inFixed_ ? fixedDelta_ : delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static double time() { return inFixed_ ? fixedTime_ : time_; }
    static double fixedTime() { return fixedTime_; }
    static double unscaledTime() { return unscaledTime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // Play speed: 1 is real time, 0 stops play time (frames still run).
    static inline float timeScale = 1.0f;

    // Longest frame delta the clock accepts (a stall counts as this much).
    static constexpr double kMaxDelta = 1.0 / 3.0;
    static constexpr float kFixedDelta = 0.02f;

 private:
    friend class Engine;
    static void Reset();

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float fixedDelta_ = kFixedDelta;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline double unscaledTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace lp
