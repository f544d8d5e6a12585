#include "development/OpenSkillPanel.h"

#include <string>

#include "platform/services/Log.h"

void OpenSkillPanel::OpenSkillPanels(int categoryId) {
    lp::Log::Info("OpenSkillPanels(" + std::to_string(categoryId) + "): SkillPanel is not in this build");
}
