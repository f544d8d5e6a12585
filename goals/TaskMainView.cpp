/*
 * Steps a countdown on each fixed tick and asks TaskLogic for a cycle when it runs out; the button
 * runs a separate paid refresh through confirmation, balance check, server request and account
 * fetch. Both ways meet in PlayerAssetManagement's nextTasksRefreshing: once a new text is stored
 * there, the next tick parses it and the countdown goes on. _isUpdateTask limits an expired moment
 * to one request and is lowered only when a moment in the future is seen.
 */
#include "goals/TaskMainView.h"

#include <exception>

#include "core/ConvertTime.h"
#include "core/GameSettings.h"
#include "core/HttpClient.h"
#include "core/ResourcePopupLinks.h"
#include "core/models/ResponsePlayerAssetModel.h"
#include "core/models/ResponseStatusModel.h"
#include "goals/TPLoadTasks.h"
#include "goals/TaskLogic.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/services/Strings.h"
#include "platform/time/Spawn.h"
#include "player/PlayerAssetManagement.h"
#include "player/UserSideOperationController.h"

int TaskMainView::Fee() {
    auto& settings = GameSettings::Instance();
    return settings ? settings->GetValues().refreshing_tasks_diamonds_fee : 0;
}

void TaskMainView::Awake() {
    if (!RefreshTaskButton) return;
    lp::Ref<TaskMainView> self = this;
    RefreshTaskButton->onClick.AddListener([self] {
        if (!self) return;
        // The fee is read at the tap, not when the listener is added, so the dialog gets the value
        // in force then.
        ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal(
            [self] {
                if (self) self->PaidRefreshTask();
            },
            Fee());
    });
}

void TaskMainView::OnDestroy() {
    if (RefreshTaskButton) RefreshTaskButton->onClick.RemoveAllListeners();
}

void TaskMainView::OnEnable() {
    // When no refresh is due, this cycle just loads the list, so showing the panel fills it either
    // way.
    if (TaskLogic* logic = _taskLogic.get()) logic->UpdateTaskPlayer(0);
    if (TPLoadTasks* list = _loadTasks.get()) list->ChangesActiveTask(true);
}

void TaskMainView::FixedUpdate() { StartTimer(); }

std::optional<lp::DateTime> TaskMainView::Moment() {
    const std::string& text = PlayerAssetManagement::Instance().nextTasksRefreshing;
    if (_momentRead && text == _momentText) return _moment;
    _momentText = text;
    _momentRead = true;
    // A new text gets its own error report, even if the one before it was unreadable too.
    _reportedUnreadable = false;
    const std::string trimmed(lp::Trim(text));
    _moment = trimmed.empty() ? std::nullopt : lp::Culture::Current().ParseDateTime(trimmed);
    return _moment;
}

void TaskMainView::StartTimer() {
    auto moment = Moment();
    if (!moment) {
        // Said once for each unreadable text, not on every tick.
        if (!_reportedUnreadable)
            lp::Log::Error("Ошибка в таймере: no refresh moment in \"" + _momentText + "\"");
        _reportedUnreadable = true;
        return;
    }
    const double remaining = (*moment - TaskLogic::GetServerTime()).TotalSeconds();
    if (remaining > 0) {
        const int seconds = static_cast<int>(remaining);
        // Several ticks fall within one second, so the text is set only when the whole number
        // changes: 59.9 and 59.2 both give 59. The starting value -1 matches no count, so the
        // first one is drawn.
        if (seconds != _shownSeconds && Timer) {
            Timer->SetText(ConvertTime::Convert(seconds));
            _shownSeconds = seconds;
        }
        _isUpdateTask = false;
        return;
    }
    // At exactly the moment the refresh is not due yet (see TaskLogic::CheckRefreshTask): a cycle
    // started then would only load the list and leave the countdown waiting.
    if (remaining == 0 || _isUpdateTask) return;
    // Raised before the call, because a cycle can lead back into StartTimer through
    // StartRenderTask. Without it, each tick after the expiry would ask for another cycle.
    _isUpdateTask = true;
    if (TaskLogic* logic = _taskLogic.get()) logic->UpdateTaskPlayer(0);
}

bool TaskMainView::CheckPaidRefreshTask() const {
    return PlayerAssetManagement::Instance().PlayerDiamonds >= Fee();
}

void TaskMainView::BlockRefreshButton(bool blocked) {
    if (RefreshTaskButton) RefreshTaskButton->SetInteractable(!blocked);
}

void TaskMainView::Unblock() { BlockRefreshButton(false); }

void TaskMainView::PaidRefreshTask() { lp::Spawn(PaidRefresh(this)); }

lp::Task<void> TaskMainView::PaidRefresh(lp::Ref<TaskMainView> self) {
    // Checked after the confirmation, as the balance or the fee may have changed while the dialog
    // was open.
    if (!self->CheckPaidRefreshTask()) {
        // The list steps behind the other sheets before the popup opens.
        if (TPLoadTasks* list = self->_loadTasks.get()) list->ChangesActiveTask(false);
        ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
        co_return;
    }
    self->BlockRefreshButton(true);
    // The header may be destroyed during the request, so self is tested before each use from here
    // on.
    std::optional<ResponseStatusModel> answer;
    std::string failure;
    try {
        answer = co_await HttpClient().RefreshUserTasks(1);
        if (!answer) failure = "no answer";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty() || !answer) {
        lp::Log::Error("Ошибка с обновлением заданий: " + failure);
        if (self) self->Unblock();
        lp::Log::Error("Ошибка в вызове RefreshUserTasks");
        co_return;
    }
    // A refusal is not retried here, unlike in TaskLogic's cycle; the player can tap the button
    // again.
    if (answer->status != 1) {
        if (self) self->Unblock();
        lp::Log::Error("Ошибка в вызове RefreshUserTasks");
        co_return;
    }
    // The new tasks are loaded and the button released before the account is fetched, so a failure
    // of that fetch is only logged and does not hold them back.
    if (self) {
        if (TPLoadTasks* list = self->_loadTasks.get()) list->UpdateTaskComplete();
        self->Unblock();
    }
    try {
        auto player = co_await HttpClient().GetDataPlayerAsync();
        if (!player) {
            lp::Log::Error("Task: no answer");
        } else if (player->status == 1 && player->data) {
            // The fee was booked by the server; the fetch takes it.
            lp::Spawn(UserSideOperationController::Instance().GetUserOperationInServer());
            // No call to the timer is needed: Moment() notices the changed text on the next tick.
            PlayerAssetManagement::Instance().SetNextTasksRefreshing(player->data->next_tasks_refreshing);
            lp::Log::Info("UpdateTime next_tasks_refreshing: " + player->data->next_tasks_refreshing);
        } else {
            lp::Log::Error("Отрицательный статус: " + std::to_string(player->status));
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Task: ") + error.what());
    }
}
