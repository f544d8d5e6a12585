/*
 * Handles moves between the end-of-life scenes and the single account wipe. StartOver sets its
 * flag before the routine begins and nothing here clears it, so later presses and scene changes
 * are refused, while quitting stays possible.
 */
#include "story/GOButtonsEvents.h"

#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/IDevice.h"
#include "platform/services/Services.h"
#include "player/ExitFromAccountUser.h"
#include "story/GameOverConst.h"

void GOButtonsEvents::CloseSceneGameOver() { lp::Services::Device().Quit(); }

void GOButtonsEvents::StartOverFirstEndScene() {
    if (_isStartingOver) return;
    lp::SceneManager::LoadScene(GameOverConst::CONFORMATION_STARTING_OVER_SCENE);
}

void GOButtonsEvents::StartOver() {
    if (_isStartingOver) return;
    _isStartingOver = true;
    StartRoutine(WipeAndRestart());
}

lp::Routine GOButtonsEvents::WipeAndRestart() {
    co_await ExitFromAccountUser::StartNewLife("GOButtonsEvents");
    // Comes after the wait because the routine was started on this component, and destroying its
    // object earlier would cut the wipe short.
    lp::Destroy(gameObject());
}

void GOButtonsEvents::MoveReincarnationScene() {
    // Leaving while the wipe runs would end it half done.
    if (_isStartingOver) return;
    lp::SceneManager::LoadScene(GameOverConst::END_GAME_SCENE);
}
