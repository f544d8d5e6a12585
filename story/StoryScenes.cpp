/*
 * Pairs each story scene's name with the function that builds it and enters the pairs in the scene
 * manager. The builders are handed over as functions and not called by this code.
 */
#include "story/StoryScenes.h"

#include "core/Global.h"
#include "platform/scene/SceneManager.h"
#include "story/GameOverConst.h"

void RegisterStoryScenes() {
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_1, BuildDialogueWithTheFather_1);
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_2, BuildDialogueWithTheFather_2);
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_3, BuildDialogueWithTheFather_3);
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_4, BuildDialogueWithTheFather_4);
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_5, BuildDialogueWithTheFather_5);
    lp::SceneManager::Register(Global::DIALOGUE_WITH_THE_FATHER_6, BuildDialogueWithTheFather_6);
    // The constants and the builders do not share names here, so the pairing has to be read from
    // these lines: the end scene comes from BuildReincarnationScene_4, the confirmation of
    // starting over from BuildReincarnationScene_1.
    lp::SceneManager::Register(GameOverConst::END_GAME_SCENE, BuildReincarnationScene_4);
    lp::SceneManager::Register(GameOverConst::CONFORMATION_STARTING_OVER_SCENE, BuildReincarnationScene_1);
    lp::SceneManager::Register(Global::CHOOSING_THE_APPEARANCE_SCENE, BuildChoosingTheAppearanceScene);
    lp::SceneManager::Register(Global::CHARACTER_SELECTION_SCENE, BuildCharacterSelectionScene);
    lp::SceneManager::Register(Global::CHARACTER_THOUGHTS_SCENE_1, BuildCharacterThoughtsScene_1);
    lp::SceneManager::Register(Global::CHARACTER_THOUGHTS_SCENE_2, BuildCharacterThoughtsScene_2);
    lp::SceneManager::Register(Global::CHARACTER_THOUGHTS_SCENE_3, BuildCharacterThoughtsScene_3);
}
