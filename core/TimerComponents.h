#pragma once

#include "core/BaseTimer.h"

#include <string>

// A countdown that writes the remaining time into its text every 0.2 s of game time and fires its
// end event once the time is up.
class TimerComponents : public BaseTimer {
 public:
    static constexpr double AddIntUpdateSeconds = 0.2;

    void InitTimer(ModelTimer modelTimer, std::string startTag, std::string endTag) override;
    void UpdateTimer() override;
    void StartTimer() override;

 private:
    std::string _startTag;
    std::string _endTag;
    double _currentTimeSession = 0;
    double _updateTimeSession = 0;
    // The end event fires once for each time the countdown runs out, not at every later mark.
    bool _endFired = false;
};
