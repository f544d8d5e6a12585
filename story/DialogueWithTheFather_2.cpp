/*
 * Types a one-row speech with a delay of 0.3, given alike in Start and ShowElements. Leaving goes
 * through StopCor, which ends both the typing and the reveal before the next scene is requested.
 */
#include "story/DialogueWithTheFather_2.h"

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"

void DialogueWithTheFather_2::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::DIALOGUE_WITH_THE_FATHER_2);
    OpenDialogue(0.3f, {_button}, "scene_training_speech_father_beginning_independent_life2");
}

void DialogueWithTheFather_2::ShowElements() { StartReveal(0.3f, {_button}); }

void DialogueWithTheFather_2::StopCor() {
    StopTyping();
    StopReveal();
}

void DialogueWithTheFather_2::NextSceneSelectPerson() {
    StopCor();
    LeaveFor(Global::CHOOSING_THE_APPEARANCE_SCENE);
}
