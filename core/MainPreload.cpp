// The boot's preload of the user data that was never loaded from the server.

#include "career/ELoadUserProgram.h"
#include "core/InitializationPlayer.h"
#include "core/Main.h"
#include "core/PlayerPrefsSafe.h"
#include "development/LoadUserProperty.h"
#include "development/MCLoadUserData.h"
#include "development/SkillLoadUser.h"
#include "goals/AchievementsLoadUserCountStage.h"
#include "goals/AchievementsLoadUserData.h"
#include "goals/AchievementsLoadUserProgress.h"
#include "player/GetPlayerDataFromServer.h"

// Starts a server load for each kind of user data whose flag is not set, then prepares the player
// if the saved scene needs it. A repeated entry skips all seven loads but not the player step.
void Main::GetNoGettingDataUser() {
  GetPlayerDataFromServer flags;
  if (!flags.RepeatedEntryUser()) {
    // The loaders are locals that end with this block, so work that goes on after the call must
    // not rely on the loader object.
    ELoadUserProgram education;
    if (!flags.EducationData()) education.LoadEducationsServerData();
    MCLoadUserData masterClasses;
    if (!flags.MasterClassData()) masterClasses.LoadMClassServerData();
    SkillLoadUser skills;
    if (!flags.SkillData()) skills.LoadSkillServerData();
    AchievementsLoadUserData achievements;
    if (!flags.AchievementsUser()) achievements.LoadAchievementsServerData();
    AchievementsLoadUserProgress progress;
    if (!flags.ProgressAchievementsUser()) progress.LoadAcategoryServerData();
    AchievementsLoadUserCountStage countStages;
    if (!flags.ACountCategoryAchievementsUser()) countStages.LoadACountStageServerData();
    LoadUserProperty property;
    // Its own flag: a count-stage load that succeeded must not stop the property from loading.
    if (!flags.PropertyUser()) property.LoadPropertyServerData();
  }
  const std::string scene = PlayerPrefsSafe::GetString("DefaultScene");
  // Depends only on the scene name; nothing here checks whether the loads above have finished.
  if (scene == "HomeScene" || scene == "CharacterThoughtsScene_1") InitializationPlayer::InitPlayer();
}
