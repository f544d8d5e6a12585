/*
 * Saves this scene as the resume point on opening and overwrites that with the character selection
 * when the player continues. The button is revealed by a routine after a short delay. Whichever
 * way the scene ends, its destruction starts a detached task that sends the stored appearance id
 * to the server.
 */
#include "story/ChoosingTheAppearance.h"

#include <string>

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerConst.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Spawn.h"
#include "story/DialogueScene.h"

void ChoosingTheAppearance::Start() {
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, Global::CHOOSING_THE_APPEARANCE_SCENE);
    FeatureLinks::Get().Viziting("scene_training_select_appearance", true);
    StartRoutine(ShowButton());
}

lp::Routine ChoosingTheAppearance::ShowButton() {
    co_await lp::WaitForSeconds(kRevealDelay);
    DialogueScene::TogglePopup(_button);
}

void ChoosingTheAppearance::OpenNextScene() { DialogueScene::LeaveFor(Global::CHARACTER_SELECTION_SCENE); }

void ChoosingTheAppearance::OnDestroy() {
    // With no scheduler left, as at shutdown, nothing could resume the task, so the report is
    // dropped.
    if (!lp::Scheduler::Exists()) return;
    lp::Spawn(SetUserActiveAppearanceID(PlayerPrefsSafe::GetString(Global::PLAYER_UID),
                                        PlayerPrefsSafe::GetInt("AppearanceId")));
}

// Static, with its arguments held by value, because the component is already being destroyed when
// the request is waiting.
lp::Task<void> ChoosingTheAppearance::SetUserActiveAppearanceID(std::string uid, int appearanceId) {
    try {
        ResponseStatusModel answer = co_await HttpClient().SetUserActiveAppearanceIDAsync(uid, appearanceId);
        if (answer.status == ServerConst::STATUS_SUCCESS) lp::Log::Info("appearanceId сохранен в базе");
    } catch (const HttpClientException& error) {
        lp::Log::Error(std::string(error.what()) + "appearanceId не сохранен в базе");
    }
}
