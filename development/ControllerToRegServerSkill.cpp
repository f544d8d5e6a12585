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
    if (IsRunning) return;
    lp::Spawn(Pass());
}

lp::Task<void> ControllerToRegServerSkill::Pass() {
    IsRunning = true;
    struct Done {
        ~Done() { IsRunning = false; }
    } done;
    co_await SetStartUserSkill();
    co_await SetUserSkillSecondsPassed();
    co_await SetCompleteUserSkill();
    co_await SetActiveUserSkill();
}

lp::Task<void> ControllerToRegServerSkill::SetStartUserSkill() {
    const auto list = _memory.GetAllSkill(SkillSaveServerUser::KEY_SET_START_USER);
    if (!list) co_return;
    try {
        for (const auto& entry : *list) {
            if (entry.is_save_server_element) continue;
            const ResponseStatusModel answer = co_await HttpClient().StartUserSkill(entry.lifestyle_id);
            lp::Log::Info("startUserSkill: " + std::to_string(answer.status));
            if (answer.status == 1)
                SkillSaveServerUser::Instance().ChangesSaveStartSkill(entry.lifestyle_id, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}

lp::Task<void> ControllerToRegServerSkill::SetUserSkillSecondsPassed() {
    const SkillTraningModel::Data* running = SkillClock::FirstRunning();
    if (!running) co_return;
    const auto remaining = SkillClock::RemainingSeconds(*running);
    if (!remaining) co_return;
    const int lifestyleId = running->lifestyle_id;
    const int seconds = static_cast<int>(std::trunc(*remaining));
    if (auto* record = LifeStylesDictionary::Instance().TrainingUserSkill.Find(lifestyleId))
        record->seconds_passed = seconds;
    try {
        co_await HttpClient().SetUserSkillSecondsPassed(lifestyleId, seconds);
    } catch (const std::exception& error) {
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}

lp::Task<void> ControllerToRegServerSkill::SetCompleteUserSkill() {
    const auto list = _memory.GetAllSkill(SkillSaveServerUser::KEY_SET_END_USER);
    if (!list) co_return;
    try {
        for (const auto& entry : *list) {
            if (entry.is_save_server_element) continue;
            const MClassCharModel answer = co_await HttpClient().CompleteUserSkill(entry.lifestyle_id);
            lp::Log::Info("CompleteUserTraining: " + std::to_string(answer.status));
            if (answer.status == 1) {
                SkillSaveServerUser::Instance().ChangesSaveEndSkill(entry.lifestyle_id, true);
            } else if (answer.status == NOT_FIND_Skill) {
                SkillSaveServerUser::Instance().ChangesSaveStartSkill(entry.lifestyle_id, false);
            }
        }
    } catch (const std::exception& error) {
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}

lp::Task<void> ControllerToRegServerSkill::SetActiveUserSkill() {
    const auto list = _memory.GetAllSkill(SkillSaveServerUser::KEY_SET_ACTIVE_USER);
    if (!list) co_return;
    try {
        for (const auto& entry : *list) {
            if (entry.is_save_server_element) continue;
            // Only the lifestyle still active here is worth sending.
            const auto* record = LifeStylesDictionary::Instance().TrainingUserSkill.Find(entry.lifestyle_id);
            if (!record || record->active != 1) {
                SkillSaveServerUser::Instance().ChangesSaveActiveSkill(entry.lifestyle_id, true);
                continue;
            }
            const ResponseStatusModel answer = co_await HttpClient().SetUserSkillActive(entry.lifestyle_id);
            lp::Log::Info("SetUserSkillActive: resend: " + std::to_string(answer.status));
            if (answer.status == 1)
                SkillSaveServerUser::Instance().ChangesSaveActiveSkill(entry.lifestyle_id, true);
        }
    } catch (const std::exception& error) {
        lp::Log::Error(ERROR_SKILL + error.what());
    }
}
