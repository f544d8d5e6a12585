// The achievements panel: the achievement cards (one per category) and the count-stage list,
// rebuilt from the directory on every show, collect and progress change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/models/ACategoryProgress.h"
#include "core/models/ACountStagesModel.h"
#include "core/models/AchievementsModel.h"
#include "goals/LogicSortAchievementsPanel.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lp

// One achievement card.
class AchievementsTemplate : public lp::Component {
 public:
    lp::Ref<lp::Text> Name;
    lp::Ref<lp::Text> Description;
    lp::Ref<lp::Text> StageText;
    lp::Ref<lp::Text> ValueProgress;
    lp::Ref<lp::Image> Icon;
    lp::Ref<lp::Image> IconProgress;  // the bar, filled by value / threshold
    lp::Ref<lp::Button> PickupBtn;
    lp::Ref<lp::GameObject> MoneyBlock;     // with its text "Value"
    lp::Ref<lp::GameObject> DiamondsBlock;  // with its text "Value"
};

// One count-stage card.
class CategoryAchievementsTemplate : public lp::Component {
 public:
    lp::Ref<lp::GameObject> DoneBlock;
    lp::Ref<lp::GameObject> ProgressBlock;
    lp::Ref<lp::GameObject> BlockReward;
    lp::Ref<lp::Image> ImageProgress;
    lp::Ref<lp::Text> ValueProgress;
    lp::Ref<lp::Text> RewardValue;
    lp::Ref<lp::Text> RewardValueBtn;
    lp::Ref<lp::Button> PickupBtn;
};

// The stage list: every catalogue stage with the number of earned achievements.
class AchievementsCategoryPanel : public lp::Component {
 public:
    // The yellow of a stage still to reach, and the orange of one ready to collect (the education
    // countdown's orange).
    static constexpr lp::Color kProgressColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr lp::Color kReadyColor{1.0f, 0.6f, 0.1f, 1.0f};

    lp::Ref<lp::GameObject> _contentCreateACountStage;
    std::function<CategoryAchievementsTemplate*(lp::GameObject* parent)> _templateAchivements;
    lp::Ref<lp::Text> _valueEndCountAchievements;

    void UpdateCategoryPanel();
    // A stage card's collect button.
    void GetPresent(const ACountStagesModel::Data& stage);

 private:
    void Render(CategoryAchievementsTemplate& card, const ACountStagesModel::Data& stage, int earned);
    std::vector<lp::Ref<lp::GameObject>> _oldCreateElement;
};

class AchievementsPanel : public lp::Component {
 public:
    static inline const std::string PATH_PROJECT_ACHIEVEMENTS_ICON = "HomeScene/Achievements/";

    lp::Ref<lp::GameObject> _contentCreateAllAchievements;
    std::function<AchievementsTemplate*(lp::GameObject* parent)> _templateAchivements;
    lp::Ref<AchievementsCategoryPanel> achievementsCategoryPanel;
    std::string _fullProgressBar;
    // The scroll content moved back to its top on each show.
    lp::Ref<lp::GameObject> _scrollContent;

    // Shown: the visit report, the list back at its top, both lists rebuilt.
    void OnEnable() override;
    void UpdatePanel();
    // An achievement card's collect button.
    void GetPresent(const AchievementsModel::Data& achievement);

 private:
    void Create();
    void RenderAchievements(AchievementsTemplate& card, const AchievementsModel::Data& achievement,
                            const ACategoryProgress::Data& row);
    std::vector<lp::Ref<lp::GameObject>> _oldCreateElement;
    LogicSortAchievementsPanel _logicSortAchievements;
};
