/*
 * Records calls instead of opening panels: each void override raises a counter filed under its own
 * method name, and a test reads the counters through the public map afterwards.
 */
#pragma once
// A home footer for panels built outside the home scene: it counts what it is asked to do.

#include <map>
#include <string>

#include "core/IFooterActivityBlock.h"

namespace menutest {

class FakeFooter : public IFooterActivityBlock {
 public:
    // A name that was never called reads as 0, because operator[] inserts a zero entry; a misspelt
    // name reads as 0 too, so key and method name must match exactly.
    std::map<std::string, int> calls;

    void OpenWorkPanel() override { ++calls["OpenWorkPanel"]; }
    void CheckOpenWorkScene() override { ++calls["CheckOpenWorkScene"]; }
    void OpenVacanciesPanel() override { ++calls["OpenVacanciesPanel"]; }
    void OpenJobPanel() override { ++calls["OpenJobPanel"]; }
    void OpenTaskPanel() override { ++calls["OpenTaskPanel"]; }
    void OpenEducationPanel() override { ++calls["OpenEducationPanel"]; }
    void OpenIQPanel() override { ++calls["OpenIQPanel"]; }
    void OpenMainAchievementsPanel() override { ++calls["OpenMainAchievementsPanel"]; }
    void OpenPropertyPanel() override { ++calls["OpenPropertyPanel"]; }
    void OpenBudgetPanel() override { ++calls["OpenBudgetPanel"]; }
    void OpenTargetPanel() override { ++calls["OpenTargetPanel"]; }
    void OpenParentHomeScenePanel() override { ++calls["OpenParentHomeScenePanel"]; }
    void CloseAllPanelOtherScene() override { ++calls["CloseAllPanelOtherScene"]; }
    void ClosingMasterClass() override { ++calls["ClosingMasterClass"]; }
    void CloseOtherScene() override { ++calls["CloseOtherScene"]; }
    void CloseSkillPanel() override { ++calls["CloseSkillPanel"]; }
    void CloseAllPanel() override { ++calls["CloseAllPanel"]; }
    // A fixed answer and not counted; being const, it could not change calls anyway.
    bool IsLearnGame() const override { return false; }
};

}  // namespace menutest
