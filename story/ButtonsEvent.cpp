/*
 * Turns the character choice into game state when the player continues. NextScene locks both
 * buttons and starts Continue, which stores the starting trainings first, swaps in the server's
 * list if one comes, recomputes the totals and then leaves the scene. The character's id goes to
 * the server in a separate task that the scene change does not wait for. _isPending is the shared
 * gate: while it is set, NextScene and PrevScene both return at once.
 */
#include "story/ButtonsEvent.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/HttpClientException.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerConst.h"
#include "core/models/ResponseStatusModel.h"
#include "core/models/SkillTraningModel.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "platform/ui/Button.h"
#include "player/CalculateUserAssets.h"
#include "player/LifeStylesDictionary.h"
#include "player/Player.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "story/DialogueScene.h"

namespace {

// The starting trainings of the chosen character: finished and active from the start.
OrderedDictionary<int, SkillTraningModel::Data> StartingTrainings(int characterId) {
    const std::vector<CharacterLifestylesModel::Data>* group = nullptr;
    // Groups are matched by their first row's character_id, and empty ones are skipped because
    // front() on an empty vector is undefined. The loop runs to the end, so of two matching groups
    // the later wins.
    for (const auto& [index, rows] : LifeStylesDictionary::Instance().CharacterLifestylesDictionary) {
        if (!rows.empty() && rows.front().character_id == characterId) group = &rows;
    }
    OrderedDictionary<int, SkillTraningModel::Data> trainings;
    // An id without a group yields an empty set rather than an error; Continue then saves that
    // empty set before asking the server.
    if (group == nullptr) return trainings;
    for (const auto& row : *group) {
        SkillTraningModel::Data training;
        training.lifestyle_id = row.lifestyle_id;
        training.category_id = row.lifestyle_category_id;
        training.money = static_cast<float>(row.lifestyle_money);
        training.health = row.lifestyle_health;
        training.free_time = row.lifestyle_free_time;
        training.active = 1;
        training.training_begin = "+";
        training.training_end = "+";
        trainings.Set(row.lifestyle_id, training);
        // Besides building the result, this registers each lifestyle with PlayerLinks, so the
        // function does more than return a value.
        PlayerLinks::Get().AddActivateSkill(row.lifestyle_id);
    }
    return trainings;
}

}  // namespace

void ButtonsEvent::NextScene() {
    // A second tap, or back, while the server is asked would load twice or notify twice.
    if (_isPending) return;
    // Nothing sets the flag back: Continue goes on to leave the scene even when the request
    // throws.
    _isPending = true;
    SetButtons(false);
    StartRoutine(Continue());
}

lp::Routine ButtonsEvent::Continue() {
    auto& directory = LifeStylesDictionary::Instance();
    directory.TrainingUserSkill.Clear();
    directory.TrainingUserSkill = StartingTrainings(PlayerPrefsSafe::GetInt(PlayerConst::CHARACTER_ID));
    // Saved before the request, so the starting set is already stored if the server fails or is
    // slow.
    PlayerLinks::Get().SaveSkillTrainings();

    std::optional<SkillTraningModel> answer;
    try {
        answer = co_await HttpClient().GetUserSkills();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("ButtonsEvent: getUserSkills: ") + error.what());
    }
    if (!answer) {
        // An exception leaves the answer empty, so a request that throws writes both this line and
        // the one above.
        lp::Log::Error("ButtonsEvent: getUserSkills gave no answer; the starting trainings stay");
    } else if (answer->status == ServerConst::STATUS_SUCCESS && !answer->data.empty()) {
        // Memory only: the local copy keeps the starting trainings until the next save.
        directory.TrainingUserSkill.Clear();
        for (const auto& training : answer->data)
            directory.TrainingUserSkill.Set(training.lifestyle_id, training);
    }

    CalculateUserAssets().UpdateActiveTotalCalculateRes();
    // Not awaited, so a slow reply does not hold up the scene change. The task is static and does
    // not need this component to stay alive.
    lp::Spawn(SetServerData());
    DialogueScene::LeaveFor(Global::DIALOGUE_WITH_THE_FATHER_3);
}

void ButtonsEvent::PrevScene() {
    if (_isPending) return;
    DialogueScene::LeaveFor(Global::CHOOSING_THE_APPEARANCE_SCENE);
}

lp::Task<void> ButtonsEvent::SetServerData() {
    // Copied before the wait, so the log names the id that was sent even if the player's choice
    // changes meanwhile.
    const int characterId = Player::Instance().CharacterId;
    try {
        ResponseStatusModel answer = co_await HttpClient().SetCharacterIdAsync(
            PlayerPrefsSafe::GetString(Global::PLAYER_UID), characterId);
        if (answer.status == ServerConst::STATUS_SUCCESS) {
            lp::Log::Info("characterId= " + std::to_string(characterId) + " сохранен в базе");
        } else if (answer.status == ServerConst::STATUS_IS_CHARACTER_ID) {
            lp::Log::Info("characterId= " + std::to_string(characterId) +
                          "  к аккаунту игрока уже привязан характер");
        }
    } catch (const HttpClientException& error) {
        lp::Log::Error(std::string("SetCharacterId: ") + error.what());
    }
}

void ButtonsEvent::SetButtons(bool interactable) {
    if (_nextButton) _nextButton->SetInteractable(interactable);
    if (_backButton) _backButton->SetInteractable(interactable);
}
