// The scene's one achievements-panel updater: every progress change refreshes the panel through
// it while the panel is shown. A second copy in a scene removes itself.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class AchievementsPanel;
class AchievementsCategoryPanel;

class UpdatePanelAchievements : public lp::Component {
 public:
    static inline UpdatePanelAchievements* Instance = nullptr;

    lp::Ref<AchievementsPanel> _achievementsPanel;
    lp::Ref<AchievementsCategoryPanel> achievementsCategoryAPanel;

    void Awake() override;
    void OnDestroy() override;
    void UpdateProgressPanel();
};
