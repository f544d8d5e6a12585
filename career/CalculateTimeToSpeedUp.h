// The cut of a rewarded-advert speed-up for the seconds a program has left.
#pragma once

class CalculateTimeToSpeedUp {
 public:
    static constexpr double kRemainingCountingTimeWithoutInterest = 600.0;
    static double Calculate(double seconds) {
        return seconds < kRemainingCountingTimeWithoutInterest ? 90.0 : seconds * 10.0 / 100.0 + 30.0;
    }
};
