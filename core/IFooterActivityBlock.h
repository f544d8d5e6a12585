#pragma once
// The home footer as features see it: the operations that open and close the home panels, one
// sheet at a time. The home scene's footer (FooterActivityBlock) implements it; features get it
// through HomeSceneParts::footer when their panel builder runs and keep it as a Ref.

#include "platform/scene/Component.h"

class IFooterActivityBlock : public lp::Component {
 public:
    // The work button: the job sheet for a player with a job, else the vacancies.
    virtual void OpenWorkPanel() = 0;
    // Stores "PlayerTypeWorking" from the player's job record.
    virtual void CheckOpenWorkScene() = 0;
    virtual void OpenVacanciesPanel() = 0;
    virtual void OpenJobPanel() = 0;
    virtual void OpenTaskPanel() = 0;
    virtual void OpenEducationPanel() = 0;
    virtual void OpenIQPanel() = 0;
    virtual void OpenMainAchievementsPanel() = 0;
    virtual void OpenPropertyPanel() = 0;
    virtual void OpenBudgetPanel() = 0;
    virtual void OpenTargetPanel() = 0;
    // Shows the home panels container only.
    virtual void OpenParentHomeScenePanel() = 0;
    // Closes the progress panel only; run before a modal, popup or sheet opens from elsewhere.
    virtual void CloseAllPanelOtherScene() = 0;
    // The repeated visit report after the master-class panel closes.
    virtual void ClosingMasterClass() = 0;
    virtual void CloseOtherScene() = 0;
    virtual void CloseSkillPanel() = 0;
    // Hides every home panel but the property panel without the sheets' close animation and makes
    // the repeated visit report "scene_main"; every opening runs it first.
    virtual void CloseAllPanel() = 0;
    // True on the tutorial's copy of the footer.
    virtual bool IsLearnGame() const = 0;
};
