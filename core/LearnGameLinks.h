#pragma once
// The first-steps tutorial's transitions as the tutorial copies of the home panels reach them.
//
// The tutorial (story/SLGMonitoring) runs in the home scene and fills these entries when the scene
// is built; the copies' controls (built by the same panel builders with HomePanelContext::isLearn
// set) call them. The copies sit under the tutorial's own container, so a builder of a copy that
// asks HomeSceneParts::Shell for another panel gets that panel's tutorial copy. Every entry does
// nothing until the tutorial fills it; a feature that fills a "copy opener" below does so while
// building its copy and the handle it keeps reads empty once the scene is gone.

#include <functional>

struct LearnGameLinks {
    // Tutorial -> features' copies.
    // The vacancies copy: the get-a-job button of a row was pressed (its confirmation is open).
    std::function<void()> LogicOpenLearnModalGoToJob;
    // The hire was accepted on the device while the tutorial waits at the go-to-job step.
    std::function<void()> LogicHideLearnModalGoToJob;
    // The quests copy: the job quest's reward was claimed.
    std::function<void()> LogicGetReward;
    // The quests copy: the character's master-class quest led on to its master class.
    std::function<void()> HideTargetPanels;
    // The profile copy: a lifestyle category block was tapped.
    std::function<void(int categoryId)> CloseProfileOpenSkill;
    // The skill copy: a skill's improve button opened the master classes.
    std::function<void()> CloseSkillOpenMasterClass;
    // The master-class copy: its study button was tapped.
    std::function<void()> ClickStudyBtn;

    // Features' copies -> tutorial: filled by the feature's builder of the copy.
    // Opens the skill copy on a lifestyle category.
    std::function<void(int categoryId)> OpenSkillCopy;

    static LearnGameLinks& Get();
};
