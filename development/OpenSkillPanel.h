#pragma once
// The skill panel's opener. The skill feature builds the panel; until then opening it only says
// that it is not in this build.

#include "platform/scene/Component.h"

class OpenSkillPanel : public lp::Component {
 public:
    // Opens the skill panel on a lifestyle category.
    void OpenSkillPanels(int categoryId);
};
