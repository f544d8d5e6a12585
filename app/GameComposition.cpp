#include "app/GameComposition.h"

#include <string>

#include "app/PreloadUserData.h"
#include "career/CareerRegistration.h"
#include "core/FeatureLinks.h"
#include "core/GameScenes.h"
#include "core/Global.h"
#include "development/DevelopmentRegistration.h"
#include "goals/GoalsRegistration.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Services.h"
#include "player/PlayerRegistration.h"
#include "story/HomeScene.h"
#include "story/StoryRegistration.h"
#include "story/StoryScenes.h"

namespace {

// The scenes of a life that their own features build; until a feature registers its scene, an
// empty one stands in so the boot can open it.
const std::string* const kLaterScenes[] = {
    &Global::DIALOGUE_WITH_THE_FATHER_1,    &Global::DIALOGUE_WITH_THE_FATHER_2,
    &Global::DIALOGUE_WITH_THE_FATHER_3,    &Global::DIALOGUE_WITH_THE_FATHER_4,
    &Global::DIALOGUE_WITH_THE_FATHER_5,    &Global::DIALOGUE_WITH_THE_FATHER_6,
    &Global::CHOOSING_THE_APPEARANCE_SCENE, &Global::CHARACTER_SELECTION_SCENE,
    &Global::CHARACTER_THOUGHTS_SCENE_1,    &Global::CHARACTER_THOUGHTS_SCENE_2,
    &Global::CHARACTER_THOUGHTS_SCENE_3,    &Global::HOME_SCENE,
};

}  // namespace

void ConnectFeatures() {
    RegisterPlayer();
    RegisterStory();
    RegisterCareer();
    RegisterDevelopment();
    RegisterGoals();
    FeatureLinks::Get().GetNoGettingDataUser = [] { PreloadUserData(); };
}

void RegisterGameScenes() {
    RegisterCoreScenes();
    RegisterStoryScenes();
    RegisterHomeScene();
    // Features register their own scenes above this line.
    for (const std::string* scene : kLaterScenes) {
        if (!lp::SceneManager::IsRegistered(*scene)) lp::SceneManager::Register(*scene, [] {});
    }
    // A scene change is a step of the player's progress: the store's last good copy follows it.
    lp::SceneManager::sceneLoaded().AddListener([](const std::string&) { lp::Services::Prefs().KeepCopy(); });
}

void ComposeGame() {
    ConnectFeatures();
    RegisterGameScenes();
}
