#pragma once
// Shows the visit heartbeat's current key for inspection; survives scene changes, one copy.

#include <string>

#include "platform/scene/Component.h"

class ViewReqVizit : public lp::Component {
 public:
    std::string CurrentViewScene;

    void Awake() override;
    void FixedUpdate() override;
};
