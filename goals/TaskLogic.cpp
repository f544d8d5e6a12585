/*
 * Decides whether the stored refresh moment has passed and, if so, runs the refresh as one
 * coroutine: ask the server, fetch the account record, store the new moment, load the list. The
 * routines are static and hold the component as a Ref that they test before use, so they can
 * finish and still store the moment after the panel is gone. _cycleRunning goes up before the
 * coroutine starts and comes down at its one exit.
 */
#include "goals/TaskLogic.h"

#include <exception>

#include "core/HttpClient.h"
#include "core/StartCoroutinesConst.h"
#include "core/models/ResponsePlayerAssetModel.h"
#include "core/models/ResponseStatusModel.h"
#include "goals/TPLoadTasks.h"
#include "goals/TaskMainView.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/IClock.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"
#include "player/PlayerAssetManagement.h"

lp::DateTime TaskLogic::GetServerTime() { return lp::Services::Clock().Now(); }

bool TaskLogic::CheckRefreshTask(const std::string& moment) {
    const std::string text(lp::Trim(moment));
    if (text.empty()) return true;
    // The server writes "yyyy-MM-dd HH:mm:ss", which every culture reads.
    auto parsed = lp::Culture::Current().ParseDateTime(text);
    if (!parsed) {
        lp::Log::Error("Ошибка при парсинге из строки в стуктуру времени :" + text);
        return true;
    }
    // Strictly less than 0: for a moment of 12:00:00 the refresh is due at 12:00:01 (-1) but not
    // at 12:00:00 (0).
    return (*parsed - GetServerTime()).TotalSeconds() < 0;
}

void TaskLogic::StartRenderTask() {
    if (TPLoadTasks* list = _loadTasks.get()) list->UpdateTaskComplete();
    if (TaskMainView* header = _taskMainView.get()) header->StartTimer();
}

void TaskLogic::UpdateTaskPlayer(int attempt) {
    if (_cycleRunning) return;
    // Set before the start: a routine that ended within the start call would clear the flag first,
    // and setting it afterwards would leave it stuck.
    _cycleRunning = true;
    // An inactive host would start nothing and leave the cycle marked as running.
    StartCoroutinesConst* host = StartCoroutinesConst::Instance();
    if (host != nullptr && host->gameObject() != nullptr && host->gameObject()->activeInHierarchy()) {
        host->StartRoutine(Cycle(this, attempt));
    } else {
        lp::ProcessRoutines::Start(Cycle(this, attempt));
    }
}

lp::Routine TaskLogic::Cycle(lp::Ref<TaskLogic> self, int attempt) {
    // From attempt 0 this makes up to four requests (a = 0, 1, 2, 3) with three waits between
    // them; a higher starting attempt leaves fewer.
    for (int a = attempt;; ++a) {
        if (!CheckRefreshTask(PlayerAssetManagement::Instance().nextTasksRefreshing)) {
            if (self) self->StartRenderTask();
            break;
        }
        std::optional<ResponseStatusModel> answer;
        try {
            answer = co_await HttpClient().RefreshUserTasks(0);
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("RefreshUserTasks: ") + error.what());
        }
        // An exception also lands here, since it leaves answer empty. It ends the cycle without
        // another try; only an answer with a status other than 1 is retried.
        if (!answer) {
            lp::Log::Error("RefreshUserTasks: no answer");
            break;
        }
        if (answer->status == 1) {
            // Awaited with the cycle still marked as running, so the header's requests are ignored
            // until the new moment is in.
            co_await GetDataPlayerNextRefreshTask(self);
            break;
        }
        if (a >= kMaxRetries) {
            lp::Log::Error(kGiveUp);
            break;
        }
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
    // Leave the loop with break, not co_return, or this line is skipped and no later cycle can
    // start.
    if (self) self->_cycleRunning = false;
}

lp::Task<void> TaskLogic::GetDataPlayerNextRefreshTask(lp::Ref<TaskLogic> self) {
    // Counts its own tries, apart from those of Cycle.
    for (int b = 0;; ++b) {
        std::optional<ResponsePlayerAssetModel> answer;
        try {
            answer = co_await HttpClient().GetDataPlayerAsync();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("getUser: ") + error.what());
        }
        if (!answer) {
            lp::Log::Error("getUser: no answer");
            co_return;
        }
        if (answer->status == 1 && answer->data) {
            // Stored before StartRenderTask, whose timer step would otherwise still read the old,
            // passed moment.
            PlayerAssetManagement::Instance().SetNextTasksRefreshing(answer->data->next_tasks_refreshing);
            if (self) self->StartRenderTask();
            co_return;
        }
        if (b >= kMaxRetries) {
            lp::Log::Error(kGiveUp);
            co_return;
        }
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
}
