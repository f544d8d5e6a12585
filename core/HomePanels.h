#pragma once
// The home screen's panel host, the way features put their panels on the home screen.
//
// The home scene's builder makes, under the container "HomePanels", one shell per footer panel
// (HomePanelNames::kAll): the panel object X (hidden), its bottom sheet at
// X/Panel/Wrapper/SwiperWrapper (a SliderPanel that moves X/Panel/Wrapper) and its list at
// X/Panel/Wrapper/Content/ScrollBlock/Mask/Content (the content of a vertical scroll view).
// A feature fills its shell by registering a builder under the shell's name at start
// (HomePanelRegistry::Register, called from the feature's registration function that app/ runs
// before the first scene opens). The builder gets the shell and the scene's shared parts, among
// them the footer (IFooterActivityBlock) through which every feature opens and closes panels.
//
// A shell that nobody fills stays empty: its footer button is built hidden (the access overlays
// only find shown objects, so it stays hidden), and its opener closes the other panels, logs
// "<name> is not in this build" and stops (no visit report, no sheet).
//
// The tutorial's copies of panels are made with the same MakeHomePanelShell and filled by the
// same builders with HomePanelContext::isLearn set.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}
class SliderPanel;
class IFooterActivityBlock;

// Marks the container of the home panels; no data, no behaviour.
class HomePanels : public lp::Component {};

// The names of the footer panels' shells (also their object names under "HomePanels").
namespace HomePanelNames {
inline const std::string VacanciesPanel = "VacanciesPanel";
inline const std::string JobPanel = "JobPanel";
inline const std::string EducationPanel = "EducationPanel";
inline const std::string ShopPanel = "ShopPanel";
inline const std::string TaskPanel = "TaskPanel";
inline const std::string HealingPanel = "HealingPanel";
inline const std::string RatingPanel = "RatingPanel";
inline const std::string IQTestPanel = "IQTestPanel";
inline const std::string ProfilePlayerPanel = "ProfilePlayerPanel";
inline const std::string BudgetPanel = "BudgetPanel";
inline const std::string QuestsPanel = "QuestsPanel";
inline const std::string NewLevelPanel = "NewLevelPanel";
inline const std::string SkillPanel = "SkillPanel";
inline const std::string MasterClassPanel = "MasterClassPanel";
inline const std::string MainAchievementsPanel = "MainAchievementsPanel";
inline const std::string PropertyPanel = "PropertyPanel";
// Not a shell: the header's menu. Its builder gets the header's menu button pair
// (HomeSceneParts::menuBtnBurger and menuBtnClose) and makes its own sheets; without one the
// pair stays hidden.
inline const std::string Menu = "Menu";
// Not a shell: the self-development progress popup (HomeSceneParts::progressPanel). Its builder
// fills the popup and puts its button on the home screen.
inline const std::string ProgressPanel = "ProgressPanel";

inline const std::string* const kAll[] = {
    &VacanciesPanel, &JobPanel,         &EducationPanel,        &ShopPanel,     &TaskPanel,   &HealingPanel,
    &RatingPanel,    &IQTestPanel,      &ProfilePlayerPanel,    &BudgetPanel,   &QuestsPanel, &NewLevelPanel,
    &SkillPanel,     &MasterClassPanel, &MainAchievementsPanel, &PropertyPanel,
};
}  // namespace HomePanelNames

// One panel's shell; every handle reads empty once the scene is gone.
struct HomePanelShell {
    std::string name;
    lp::Ref<lp::GameObject> panel;  // X: shown while the panel is in use
    lp::Ref<SliderPanel> sheet;     // X/Panel/Wrapper/SwiperWrapper
    lp::Ref<lp::GameObject> body;   // X/Panel/Wrapper: the sheet's moving body, above the list
    lp::Ref<lp::GameObject> list;   // X/Panel/Wrapper/Content/ScrollBlock/Mask/Content

    static inline const std::string kSheetPath = "Panel/Wrapper/SwiperWrapper";
    static inline const std::string kBodyPath = "Panel/Wrapper";
    static inline const std::string kListPath = "Panel/Wrapper/Content/ScrollBlock/Mask/Content";
};

// Makes a hidden shell named `name` under `parent` (a UI object of a camera canvas, where the
// sheet's world positions mean what SliderPanel expects), with its sheet closed.
HomePanelShell MakeHomePanelShell(lp::GameObject* parent, const std::string& name);
// The shell parts of an existing panel object (handles empty where a part is missing).
HomePanelShell FindHomePanelShell(lp::GameObject* panel);
