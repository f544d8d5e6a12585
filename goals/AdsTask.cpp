/*
 * Starts the server call for the remembered task without waiting for it, and touches the task list
 * on screen only after an answer with status 1.
 */
#include "goals/AdsTask.h"

#include <exception>
#include <string>

#include "core/HttpClient.h"
#include "core/models/ResponseStatusModel.h"
#include "goals/TPLoadTasks.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"

void AdsTask::SpeedUpTimeAfterAds() {
    lp::Log::Info("Выдача_награды_в EAdsCallToServer: SpeedUpTimeAfterAds ускорение времени taskId: " +
                  std::to_string(_taskId));
    // The id goes in by value, so a later SpeedUpTask cannot change which task this request is
    // for.
    lp::Spawn(Accelerate(_taskId));
}

lp::Task<void> AdsTask::Accelerate(int taskId) {
    try {
        auto answer = co_await HttpClient().AccelerateUserTask(taskId);
        if (!answer) co_return;
        if (answer->status != 1) {
            lp::Log::Info("AccelerateUserTask Status: " + std::to_string(answer->status));
            co_return;
        }
        // The list is looked up after the wait, since the scene may have changed meanwhile; with
        // none present nothing is reloaded.
        if (TPLoadTasks* list = lp::FindObjectOfType<TPLoadTasks>()) list->UpdateTaskComplete();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("AccelerateUserTask: ") + error.what());
    }
}
