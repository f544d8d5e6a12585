#pragma once
// The profile panel's opener. The profile feature builds the panel; until then opening it only
// says that it is not in this build.

#include "platform/scene/Component.h"

class PPPlayerEvents : public lp::Component {
 public:
    void OpenProfilePlayerPanel();
};
