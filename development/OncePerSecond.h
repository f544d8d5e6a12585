// The once-a-second gate of the self-development components: on each physics tick it lets one
// second through while the play time is ahead of the seconds handled. It starts at the play time
// of the component's start, so a scene opened late in a session does not catch up from 0.
#pragma once

#include <cmath>

#include "platform/time/Time.h"

class OncePerSecond {
 public:
    void Start() { _applicationAllTime = std::floor(lp::Time::time()); }
    bool Tick() {
        if (lp::Time::time() <= _applicationAllTime + 1) return false;
        _applicationAllTime += 1;
        return true;
    }

 private:
    double _applicationAllTime = 0;
};
