#pragma once
// The version line of the boot scene: client API version, application version and the server in
// use, refreshed every fixed tick.

#include "platform/scene/Component.h"

class DataVersionGame : public lp::Component {
 public:
    void FixedUpdate() override;
};
