#pragma once
// The home footer: owns the home panels and their bottom sheets and switches between them so
// that one sheet is open at a time. Features reach it as IFooterActivityBlock (core/HomePanels.h
// says how panels come to be); the home builder sets its fields.

#include <set>
#include <string>

#include "core/IFooterActivityBlock.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}
class SliderPanel;
class ProgressPanel;
class ChangesActiveTaskView;
struct HomePanelShell;

class FooterActivityBlock : public IFooterActivityBlock {
 public:
    lp::Ref<SliderPanel> _vacanciesPanelSwiperWrapper, _jobPanelSwiperWrapper, _educationPanelSwiperWrapper,
        _shopPanelSwiperWrapper, _taskPanelSwiperWrapper, _healingPanelSwiperWrapper,
        _ratingPanelSwiperWrapper, _iqTestSwiperWrapper, _profilePlayerPanelSwiperWrapper,
        _budgetSwiperWrapper, _targetSwiperWrapper, _newLevelSwiperWrapper, _skillSwiperWrapper,
        _masterClassSwiperWrapper, _mainAchievementsSwiperWrapper, _propertySwiperWrapper;
    lp::Ref<lp::GameObject> _vacanciesPanel, _jobPanel, _educationPanel, _shopPanel, _taskPanel,
        _healingPanel, _ratingPanel, _iqTestPanel, _profilePlayerPanel, _budgetPanel, _targetPanel,
        _newLevelPanel, _skillPanel, _masterClassPanel, _mainAchievementsPanel, _propertyPanel;
    lp::Ref<lp::GameObject> _homePanels;
    lp::Ref<ProgressPanel> _progressPanel;
    lp::Ref<lp::GameObject> _progressWindow;
    lp::Ref<lp::GameObject> _progressBlock;
    lp::Ref<ChangesActiveTaskView> _changesActiveTaskView;
    bool _isLearnGame = false;

    // Sets the sheet and panel fields of the shell's name; an unfilled shell's opener stops after
    // CloseAllPanel with one log line.
    void SetPanel(const HomePanelShell& shell, bool filled);
    bool IsFilled(const std::string& name) const { return _filled.contains(name); }

    void OpenWorkPanel() override;
    void CheckOpenWorkScene() override;
    void OpenVacanciesPanel() override;
    void OpenJobPanel() override;
    void OpenTaskPanel() override;
    void OpenEducationPanel() override;
    void OpenIQPanel() override;
    void OpenMainAchievementsPanel() override;
    void OpenPropertyPanel() override;
    void OpenBudgetPanel() override;
    void OpenTargetPanel() override;
    void OpenParentHomeScenePanel() override;
    void CloseAllPanelOtherScene() override;
    void ClosingMasterClass() override;
    void CloseOtherScene() override;
    void CloseSkillPanel() override;
    void CloseAllPanel() override;
    bool IsLearnGame() const override { return _isLearnGame; }

    void FixedUpdate() override;

 private:
    // CloseAllPanel, then whether the named panel is in this build (logged when not).
    bool CloseAllAndCheck(const std::string& name);
    // Shows the panel and opens its sheet when it has one.
    static void ShowAndOpen(const lp::Ref<lp::GameObject>& panel, const lp::Ref<SliderPanel>& sheet);

    std::set<std::string, std::less<>> _filled;
};
