/*
 * Saves the scene name and grants the starting assets before the speech opens, then hands over the
 * button and the capital caption as one group to reveal. The money picture is tied to the typing
 * instead, through OnRowWhole.
 */
#include "story/DialogueWithTheFatherNew3.h"

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "player/PlayerAssetManagement.h"

void DialogueWithTheFatherNew3::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::DIALOGUE_WITH_THE_FATHER_3);
    lp::Log::Info("Save_PlayerConst.DEFAULT_SCENE: DialogueWithTheFather_3");
    PlayerAssetManagement::Instance().AddAssetsPlayerInStartLearn();
    OpenDialogue(0.7f, {_button, _moneyText2}, "scene_training_speech_father_starting_capital1");
}

void DialogueWithTheFatherNew3::ShowElements() { StartReveal(0.7f, {_button, _moneyText2}); }

void DialogueWithTheFatherNew3::OnRowWhole(int row) {
    // Rows count from zero: row 0 switches the picture on, row 1 changes nothing.
    if (row == 0 && _moneyImage) _moneyImage->gameObject()->SetActive(true);
}

void DialogueWithTheFatherNew3::NextSceneFather4() {
    StopTyping();
    LeaveFor(Global::DIALOGUE_WITH_THE_FATHER_4);
}
