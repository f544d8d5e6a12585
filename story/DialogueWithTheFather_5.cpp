/*
 * Offers a second chance in two scenes that share this class and differ in the speech they type.
 * Both buttons pass through Leave, which locks out further presses and stops the running routines
 * before money, health or the account is touched. Accepting loads the main scene with home stored
 * as the default, while starting again hands over to a routine.
 */
#include "story/DialogueWithTheFather_5.h"

#include <string>

#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "player/ExitFromAccountUser.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "story/GameOverConst.h"

namespace {

constexpr float kFullHealth = 1000.0f;

// The active scene's name alone decides the case, and a name other than the bankruptcy scene's
// counts as a death.
bool IsBankruptcy() {
    return lp::SceneManager::ActiveSceneName() == GameOverConst::SCENE_NAME_BANKROT_SECOND_CHANCE;
}

}  // namespace

void DialogueWithTheFather_5::Start() {
    OpenDialogue(kRevealDelay, {_buttonsBlock},
                 IsBankruptcy() ? "scene_training_first_bankruptcy" : "scene_training_first_death");
}

void DialogueWithTheFather_5::ShowElements() { StartReveal(kRevealDelay, {_buttonsBlock}); }

void DialogueWithTheFather_5::StopCor() {
    StopTyping();
    StopReveal();
}

void DialogueWithTheFather_5::Leave() {
    // The flag is what blocks a second press, since the block may have no CanvasGroup to switch
    // off.
    _isLeaving = true;
    if (_buttonsBlock) {
        if (auto* group = _buttonsBlock->GetComponent<lp::CanvasGroup>()) group->SetInteractable(false);
    }
    StopCor();
}

void DialogueWithTheFather_5::BtnToAccept() {
    if (_isLeaving) return;
    Leave();
    PlayerPrefsSafe::SetInt(GameOverConst::ACTONUIM_PLAYER_END_GAME, 1);
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    if (IsBankruptcy()) {
        assets.SetMoney(PlayerConst::MONEY, true);
        assets.SetHealth(kFullHealth, true);
    } else {
        assets.SetHealth(kFullHealth, true);
        // After a death a larger balance is kept: PlayerConst::MONEY - 1 is raised to
        // PlayerConst::MONEY, while PlayerConst::MONEY or more stays as it was. A bankruptcy sets
        // the sum unconditionally.
        if (assets.PlayerMoney <= PlayerConst::MONEY - 1) assets.SetMoney(PlayerConst::MONEY, true);
    }
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::HOME_SCENE);
    lp::SceneManager::LoadScene(Global::MAIN_SCENE);
    lp::Log::Info("Клик на кнопку - Принять");
}

void DialogueWithTheFather_5::BtnStartToAgain() {
    if (_isLeaving) return;
    Leave();
    lp::Log::Info("Клик на кнопку -  Начать заново");
    StartRoutine(ExitFromAccount());
}

lp::Routine DialogueWithTheFather_5::ExitFromAccount() {
    co_await ExitFromAccountUser::StartNewLife("DialogueWithTheFather_5");
}
