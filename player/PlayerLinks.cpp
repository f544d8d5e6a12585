/*
 * Holds the one table of calls by which the player layer reaches other features, and gives the
 * entries harmless defaults. The first Get() builds the table, and later calls return that same
 * object by reference, so an entry replaced at start is what callers find from then on.
 */
#include "player/PlayerLinks.h"

namespace {

// The GoTo entries are left out on purpose: they stay empty so that a quest card can tell there is
// no target. Calling an empty std::function throws std::bad_function_call, so those must be tested
// first.
PlayerLinks MakeDefaults() {
    PlayerLinks links;
    links.LoadLocalSkillTrainings = [] {};
    links.LoadLocalProperty = [] {};
    links.IsLoadingUserProgramData = [] { return false; };
    links.IsLoadingSkillData = [] { return false; };
    links.isLoadFacultyEProgram = [] { return false; };
    links.isLoadUserHRRecords = [] { return false; };
    links.IsDead = [] { return false; };
    links.AddExpProfession = [](int, int) { return false; };
    links.AddExpNotServer = [](int, int) { return false; };
    // An empty result adds nothing to the sums of a caller such as PreviewLifeStyle.
    links.GetMaxCategoryMClass = [](int) { return PlayerActive{}; };
    links.UpNewLevel = [] { return false; };
    links.UpdateQuestsRender = [] { return false; };
    links.CheckEndActiveSkillNewTime = [] {};
    links.CheckingForLevelCompletion = [] {};
    links.AddActivateSkill = [](int) {};
    links.EndQuestSystemTarget = [](const std::string&) {};
    links.CheckJobTarget = [](int) {};
    links.CheckEndStudySkill = [](int) {};
    links.CheckTakeMasterClass = [](int) {};
    links.OpenProfileChangesCharacterName = [] {};
    links.UpdateSystemMoney = [] {};
    links.SpentDiamonds = [](double) {};
    links.InvokeChangesCalculateOneMinute = [] {};
    links.CalculateHealer = [](float) {};
    links.UpdateEductionSystem = [] {};
    links.SaveSkillTrainings = [] {};
    links.ClearEducationUserData = [] {};
    links.ExitAccountDelData = [] {};
    links.ExitQuestMarker = [] {};
    links.ExitAchievements = [] {};
    links.ExitIQTest = [] {};
    return links;
}

}  // namespace

PlayerLinks& PlayerLinks::Get() {
    static PlayerLinks links = MakeDefaults();
    return links;
}
