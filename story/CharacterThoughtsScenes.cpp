/*
 * Runs three thought scenes of the tutorial. Each Start opens a dialogue with a reveal delay and
 * the button to reveal, ShowElements starts the reveal with that same delay and button, and
 * NextSceneSelectPerson loads the following scene. Scenes 1 and 3 lead to the home scene and store
 * the step it is to read; scene 2 leads to scene 3.
 */
#include "story/CharacterThoughtsScenes.h"

#include <string>

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/SceneManager.h"
#include "player/PlayerConst.h"

namespace {

constexpr float kFirstRevealDelay = 0.7f;
constexpr float kRevealDelay = 1.5f;

// The tutorial's step, in the store and in the client-side data that "setUser" carries, so that
// an account restored from the server resumes at the same step.
void StoreStep(const std::string& step) {
    FeatureLinks::Get().SetClientsideData(PlayerConst::MEMORY_LAST_STEP, step, true);
    PlayerPrefsSafe::SetString(PlayerConst::MEMORY_LAST_STEP, step);
}

// The tutorial reads its step when the home scene opens.
void LeaveWithStep(const std::string& scene, const std::string& step) {
    lp::SceneManager::LoadScene(scene);
    // An empty step leaves the stored one unchanged; scene 2 passes one, and scene 3 stores its
    // own step on entry.
    if (!step.empty()) StoreStep(step);
}

}  // namespace

void CharacterThoughtsScene_1::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::CHARACTER_THOUGHTS_SCENE_1);
    OpenDialogue(kFirstRevealDelay, {_button}, "scene_training_speech_hero_need_employment", false);
}

void CharacterThoughtsScene_1::ShowElements() { StartReveal(kFirstRevealDelay, {_button}); }

void CharacterThoughtsScene_1::NextSceneSelectPerson() { LeaveWithStep(Global::HOME_SCENE, "Step_SLGJob"); }

void CharacterThoughtsScene_2::Start() {
    // The text depends on the chosen character: a stored id of 3 selects "text_thought_2_3".
    _stringEvent.SetReference(
        LOC_TABLE, "text_thought_2_" + std::to_string(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID)));
    OpenDialogue(kRevealDelay, {_button}, "scene_training_speech_hero_need_lifestyle_changes");
}

void CharacterThoughtsScene_2::ShowElements() { StartReveal(kRevealDelay, {_button}); }

void CharacterThoughtsScene_2::NextSceneSelectPerson() {
    LeaveWithStep(Global::CHARACTER_THOUGHTS_SCENE_3, "");
}

void CharacterThoughtsScene_3::Start() {
    StoreStep("Step_CharacterThoughtsScene_3");
    OpenDialogue(kRevealDelay, {_button}, "scene_training_speech_hero_time_change_habits");
}

void CharacterThoughtsScene_3::ShowElements() { StartReveal(kRevealDelay, {_button}); }

// The row's number does not matter here: whichever row is reported, the call toggles _bottomWord.
void CharacterThoughtsScene_3::OnRowWhole(int) { TogglePopup(_bottomWord); }

void CharacterThoughtsScene_3::NextSceneSelectPerson() {
    LeaveWithStep(Global::HOME_SCENE, "Step_TargetBtn2");
}
