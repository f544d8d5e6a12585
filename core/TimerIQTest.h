#pragma once

#include "core/BaseTimer.h"

#include <string>

// A timer that only fires its per-tick event; the IQ test measures its own time.
class TimerIQTest : public BaseTimer {
 public:
    void InitTimer(ModelTimer modelTimer, std::string startTag, std::string endTag) override;
    void UpdateTimer() override;
};
