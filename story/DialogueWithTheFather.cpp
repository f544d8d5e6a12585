/*
 * Stores its own scene name as the default scene before the speech opens, so the saved value
 * already points here while the rows are typed. Typing is stopped before the scene is left.
 */
#include "story/DialogueWithTheFather.h"

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"

void DialogueWithTheFather::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::DIALOGUE_WITH_THE_FATHER_1);
    OpenDialogue(0.7f, {_button}, "scene_training_speech_father_beginning_independent_life1");
}

void DialogueWithTheFather::ShowElements() { StartReveal(0.7f, {_button}); }

void DialogueWithTheFather::NextSceneFather2() {
    StopTyping();
    LeaveFor(Global::DIALOGUE_WITH_THE_FATHER_2);
}
