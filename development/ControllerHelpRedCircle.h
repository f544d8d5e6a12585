// The profile's hint circles over the lifestyle categories. The profile feature builds them out;
// here they are only refreshed.
#pragma once

#include "platform/scene/Component.h"

class ControllerHelpRedCircle : public lp::Component {
 public:
    void OpenProfileCategory() {}
};
