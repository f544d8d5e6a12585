// One worker of the achievement sync: a pass reports what the server may not have yet.
#pragma once

#include "platform/time/Task.h"

class IUpdateSystem {
 public:
    virtual ~IUpdateSystem() = default;
    virtual lp::Task<void> UpdateServerRequest() = 0;
};
