/*
 * Resends what the skill queues still hold as unconfirmed, using one shared walk for starts,
 * completions and active choices, each with its own send function. A status of 1 confirms an
 * entry; other answers leave it for a later pass, and a completion the server doesn't know also
 * reopens its start. The seconds step has no queue and works from the running training instead. A
 * static flag, shared by all instances, keeps passes started through CheckDataUpdateServer from
 * overlapping.
 */
#include "development/ControllerToRegServerSkill.h"

#include <cmath>
#include <exception>

#include "core/HttpClient.h"
#include "core/models/MClassCharModel.h"
#include "core/models/ResponseStatusModel.h"
#include "development/SkillClock.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/LifeStylesDictionary.h"

void ControllerToRegServerSkill::CheckDataUpdateServer() {
    // The flag is tested only here; code that awaits Pass directly goes past this guard.
    if (IsRunning) return;
    lp::Spawn(Pass());
}

lp::Task<void> ControllerToRegServerSkill::Pass() {
    IsRunning = true;
    // The destructor clears the flag however the coroutine ends, by finishing or by an exception.
    // Without it, a pass that threw would leave IsRunning true and block the later ones.
    struct Done {
        ~Done() { IsRunning = false; }
    } done;
    co_await SetStartUserSkill();
    co_await SetUserSkillSecondsPassed();
    co_await SetCompleteUserSkill();
    co_await SetActiveUserSkill();
}

lp::Task<void> ControllerToRegServerSkill::Resend(const char* key, std::function<lp::Task<void>(int)> send) {
    const auto list = _memory.GetAllSkill(key);
    // No list under the key means nothing to send, which isn't treated as an error.
    if (!list) co_return;
    try {
        for (const auto& entry : *list)
            if (!entry.is_save_server_element) co_await send(entry.lifestyle_id);
    } catch (const std::exception& error) {
        // The rest of the list waits for the next pass.
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}

lp::Task<void> ControllerToRegServerSkill::SetStartUserSkill() {
    co_await Resend(SkillSaveServerUser::KEY_SET_START_USER, [](int lifestyleId) -> lp::Task<void> {
        const ResponseStatusModel answer = co_await HttpClient().StartUserSkill(lifestyleId);
        lp::Log::Info("startUserSkill: " + std::to_string(answer.status));
        if (answer.status == 1) SkillSaveServerUser::Instance().ChangesSaveStartSkill(lifestyleId, true);
    });
}

lp::Task<void> ControllerToRegServerSkill::SetUserSkillSecondsPassed() {
    const SkillTraningModel::Data* running = SkillClock::FirstRunning();
    if (!running) co_return;
    const auto remaining = SkillClock::RemainingSeconds(*running);
    if (!remaining) co_return;
    // The id and the seconds are taken before the request is awaited, so nothing after the wait
    // depends on the pointer to the running record.
    const int lifestyleId = running->lifestyle_id;
    // Cuts toward zero: 90.8 seconds are sent as 90, and -0.4 as 0.
    const int seconds = static_cast<int>(std::trunc(*remaining));
    // The local record is updated before sending, so it keeps the new value even when the request
    // fails.
    if (auto* record = LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId))
        record->seconds_passed = seconds;
    try {
        co_await HttpClient().SetUserSkillSecondsPassed(lifestyleId, seconds);
    } catch (const std::exception& error) {
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}

lp::Task<void> ControllerToRegServerSkill::SetCompleteUserSkill() {
    co_await Resend(SkillSaveServerUser::KEY_SET_END_USER, [](int lifestyleId) -> lp::Task<void> {
        const MClassCharModel answer = co_await HttpClient().CompleteUserSkill(lifestyleId);
        lp::Log::Info("CompleteUserTraining: " + std::to_string(answer.status));
        if (answer.status == 1) {
            SkillSaveServerUser::Instance().ChangesSaveEndSkill(lifestyleId, true);
        } else if (answer.status == NOT_FIND_Skill) {
            // The completion stays unconfirmed while its start becomes unsent again. For lifestyle
            // 7, the next pass sends start 7 first and then completion 7.
            SkillSaveServerUser::Instance().ChangesSaveStartSkill(lifestyleId, false);
        }
    });
}

lp::Task<void> ControllerToRegServerSkill::SetActiveUserSkill() {
    co_await Resend(SkillSaveServerUser::KEY_SET_ACTIVE_USER, [](int lifestyleId) -> lp::Task<void> {
        // Only the lifestyle still active here is worth sending.
        const auto* record = LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId);
        // A choice that has been replaced is marked as saved without a request, which takes it out
        // of later passes. If lifestyles 4 and 7 are both queued and only 7 has active 1, then 4
        // is just marked and 7 is sent.
        if (!record || record->active != 1) {
            SkillSaveServerUser::Instance().ChangesSaveActiveSkill(lifestyleId, true);
            co_return;
        }
        const ResponseStatusModel answer = co_await HttpClient().SetUserSkillActive(lifestyleId);
        lp::Log::Info("SetUserSkillActive: resend: " + std::to_string(answer.status));
        if (answer.status == 1) SkillSaveServerUser::Instance().ChangesSaveActiveSkill(lifestyleId, true);
    });
}
