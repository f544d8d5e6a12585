#pragma once
// Mirrors the connection flag on every physics tick, for inspection.

#include "platform/scene/Component.h"

class CheckInternerMonitoring : public lp::Component {
 public:
    bool IsConnectedServer = false;
    void FixedUpdate() override;
};
