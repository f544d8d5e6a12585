#pragma once
// The profile panel's opener and its refresh. The profile feature builds the panel; until then
// opening it only says that it is not in this build, and its refresh does nothing.

#include "platform/scene/Component.h"

class PPPlayerEvents : public lp::Component {
 public:
    void OpenProfilePlayerPanel();
    // Rebuilds the profile from the local data (after a lifestyle choice).
    static void UpdateProfileInLocalData();
};
