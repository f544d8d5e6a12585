/*
 * Saves its scene name and types a one-row speech. Unlike the other speeches, it leaves through
 * SkipTyping rather than StopTyping, then goes to the home scene.
 */
#include "story/DialogueWithTheFather_4.h"

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"

void DialogueWithTheFather_4::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::DIALOGUE_WITH_THE_FATHER_4);
    OpenDialogue(0.7f, {_button}, "scene_training_speech_father_starting_capital2");
}

void DialogueWithTheFather_4::ShowElements() { StartReveal(0.7f, {_button}); }

void DialogueWithTheFather_4::NextHomeScene() {
    SkipTyping();
    LeaveFor(Global::HOME_SCENE);
}
