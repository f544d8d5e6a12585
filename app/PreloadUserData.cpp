/*
 * Starts a server load for each kind of user data whose flag is not set, unless the repeated-entry
 * flag is set, which skips them all. It then reads the saved scene and starts the player when that
 * scene is one of two that need it.
 */
#include "app/PreloadUserData.h"

#include <string>

#include "career/ELoadUserProgram.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "development/LoadUserProperty.h"
#include "development/MCLoadUserData.h"
#include "development/SkillLoadUser.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "player/InitializationPlayer.h"

void PreloadUserData() {
    GetPlayerDataFromServer flags;
    if (!flags.RepeatedEntryUser()) {
        // The loaders are locals, so they are gone when this block ends, whether or not the
        // answers have come.
        ELoadUserProgram education;
        if (!flags.EducationData()) education.LoadEducationsServerData();
        MCLoadUserData masterClasses;
        if (!flags.MasterClassData()) masterClasses.StartServerLoad();
        SkillLoadUser skills;
        if (!flags.SkillData()) skills.LoadSkillServerData();
        AchievementsLoadUserData achievements;
        if (!flags.AchievementsUser()) achievements.LoadAchievementsServerData();
        AchievementsLoadUserProgress progress;
        if (!flags.ProgressAchievementsUser()) progress.LoadAcategoryServerData();
        AchievementsLoadUserCountStage countStages;
        if (!flags.ACountCategoryAchievementsUser()) countStages.LoadACountStageServerData();
        LoadUserProperty property;
        // The property flag is the count-stages flag (one stored value).
        if (!flags.ACountCategoryAchievementsUser()) property.LoadPropertyServerData();
    }
    // Runs for repeated entries too, since it stands outside the branch above; with another scene
    // saved, the player is not started here.
    const std::string scene = PlayerPrefsSafe::GetString(Global::DEFAULT_SCENE);
    if (scene == Global::HOME_SCENE || scene == Global::CHARACTER_THOUGHTS_SCENE_1)
        InitializationPlayer::InitPlayer();
}
