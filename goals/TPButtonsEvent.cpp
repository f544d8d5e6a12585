/*
 * Drives the buttons of one task row and its local countdown. A row knows its task only by number,
 * parsed from the object's name and looked up in the map that the list shares through Bind, so
 * Bind has to come before a press or a timer can work. Start and claim run as spawned coroutines
 * that ask the server and act on the status, while speed-up goes through an advert and its reward
 * callback. FixedUpdate writes the remaining seconds into the shared map and swaps the countdown
 * for the claim button when time is up.
 */
#include "goals/TPButtonsEvent.h"

#include <exception>

#include "core/AppodealInitialization.h"
#include "core/GameSettings.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/Snackbar.h"
#include "core/models/ResponseStatusModel.h"
#include "goals/AdsTask.h"
#include "goals/TPControlChildrenRow.h"
#include "goals/TPLoadTasks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Culture.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "platform/time/Time.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerLinks.h"
#include "player/UserSideOperationController.h"

namespace {

bool Shown(const lp::Ref<lp::Button>& button) { return button && button->gameObject()->activeSelf(); }

void SetShown(const lp::Ref<lp::Button>& button, bool shown) {
    if (button && button->gameObject()->activeSelf() != shown) button->gameObject()->SetActive(shown);
}

void SetShown(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

int AccelerationLimit() {
    auto& settings = GameSettings::Instance();
    return settings ? settings->GetValues().task_acceleration_limit : 0;
}

}  // namespace

void TPButtonsEvent::Awake() {
    lp::Ref<TPButtonsEvent> self = this;
    if (_startButton)
        _startButton->onClick.AddListener([self] {
            if (self) self->StartTask();
        });
    if (_speedUpButton)
        _speedUpButton->onClick.AddListener([self] {
            if (self) self->SpeedUp();
        });
    if (_getPresentButton)
        _getPresentButton->onClick.AddListener([self] {
            if (self) self->GetPresent();
        });
}

void TPButtonsEvent::Bind(TPLoadTasks* loader) {
    _loader = loader;
    // The map is shared, not copied: the list clears and refills the same object, so this pointer
    // stays good across reloads. A null loader leaves the row without tasks, and CurrentRow then
    // returns none.
    _tasksData = loader ? loader->TasksData : nullptr;
    _taskInProgress = loader ? loader->_taskInProgress : lp::Ref<lp::GameObject>();
    _uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    _snackbar = lp::FindObject("SnackbarCanvas");
}

// A returned number guarantees that Task finds an entry at that moment; StartTask, SpeedUp and
// GetPresent dereference the result of Task on the strength of this.
std::optional<int> TPButtonsEvent::CurrentRow() const {
    if (_isPlaceholder) return std::nullopt;
    auto row = TPLoadTasks::RowNumber(gameObject()->name());
    if (!row || Task(*row) == nullptr) return std::nullopt;
    return row;
}

// The pointer leads into the shared map and dies when a reload clears it, so it must not be kept
// across a co_await; the coroutines carry the row number or the task id instead.
ResponseTasksDataModel::Data* TPButtonsEvent::Task(int row) const {
    if (!_tasksData) return nullptr;
    auto it = _tasksData->find(row);
    return it == _tasksData->end() ? nullptr : &it->second;
}

void TPButtonsEvent::Snackbar(const std::string& key, const std::string& table) const {
    lp::GameObject* object = _snackbar.get();
    if (::Snackbar* snackbar = object ? object->GetComponent<::Snackbar>() : nullptr)
        snackbar->OpenSnackbar("", key, table);
}

void TPButtonsEvent::Reload() const {
    if (TPLoadTasks* loader = _loader.get()) loader->UpdateTaskComplete();
}

void TPButtonsEvent::ShowSpeedUp(const ResponseTasksDataModel::Data& task, bool checkLimit) {
    bool shown = TaskConst::IsAccelerable(task.task_type_id);
    if (checkLimit) shown = shown && task.acceleration_count < AccelerationLimit();
    SetShown(_speedUpButton, shown);
}

void TPButtonsEvent::StartTimer() {
    if (_loader) Bind(_loader.get());
    if (auto row = CurrentRow()) StartRunningTask(*row);
}

// Resumes a task already under way, so the clock starts from seconds_before_completion. With
// execution_seconds at 3600 and 1200 left, the first tick of FixedUpdate sees the difference,
// stores about 1200 in execution_seconds and redraws the text.
void TPButtonsEvent::StartRunningTask(int row) {
    ResponseTasksDataModel::Data* task = Task(row);
    if (task == nullptr) return;
    SetShown(_startButton, false);
    ShowSpeedUp(*task, true);
    _selectedRow = row;
    _remainingSeconds = static_cast<float>(task->seconds_before_completion);
}

// Begins the full duration once the server has accepted the start. The clock runs here at once,
// and the reload then rebuilds the rows from the server's data; if that load fails, this countdown
// goes on.
void TPButtonsEvent::StartCountdown(int row) {
    ResponseTasksDataModel::Data* task = Task(row);
    if (task == nullptr) return;
    SetShown(_startButton, false);
    ShowSpeedUp(*task, false);
    _selectedRow = row;
    _remainingSeconds = static_cast<float>(task->execution_seconds);
    Reload();
}

void TPButtonsEvent::FixedUpdate() {
    // A visible start or claim button means that nothing is running, which is also what stops the
    // clock after the claim is offered.
    if (!_selectedRow || Shown(_startButton) || Shown(_getPresentButton)) return;
    ResponseTasksDataModel::Data* task = Task(*_selectedRow);
    if (task == nullptr) return;
    _remainingSeconds -= lp::Time::deltaTime();
    // The float keeps the exact time while the map and the text get whole seconds, so the text is
    // rewritten only when the rounded value changes. At 0.4 left the rounded value is 0 and the
    // text is empty, but the claim appears only once the unrounded time reaches 0.
    const int whole = static_cast<int>(lp::Culture::RoundHalfEven(_remainingSeconds, 0));
    if (whole != task->execution_seconds) {
        task->execution_seconds = whole;
        TPLoadTasks::SetTimerValue(gameObject(), *task);
    }
    if (_remainingSeconds <= 0) {
        SetShown(_timeIcon, false);
        if (_timeValue) _timeValue->gameObject()->SetActive(false);
        SetShown(_speedUpButton, false);
        SetShown(_getPresentButton, true);
    }
}

void TPButtonsEvent::StartTask() {
    auto row = CurrentRow();
    if (!row) {
        lp::Log::Info("ClickTo MockButton rowCurrNumber:" + gameObject()->name());
        return;
    }
    lp::Spawn(Activate(this, *row, _uid, Task(*row)->task_id));
}

// Static, with a Ref and values by copy, because the row may be destroyed while the request is
// pending; self is tested again before it is used.
lp::Task<void> TPButtonsEvent::Activate(lp::Ref<TPButtonsEvent> self, int row, std::string uid, int taskId) {
    try {
        ResponseStatusModel answer = co_await HttpClient().ActivateUserTaskAsync(uid, taskId);
        if (!self) co_return;
        if (answer.status == 1) self->StartCountdown(row);
        switch (answer.status) {
            case -1:
                self->Snackbar("query_error", "ExceptionError");
                break;
            case 0:
                self->Snackbar("task_activate_fail", TaskConst::Table);
                break;
            case -10:
                self->Snackbar("task_not_found", TaskConst::Table);
                break;
            case -2:
                self->Snackbar("task_activated", TaskConst::Table);
                break;
            case -5:
                SetShown(self->_taskInProgress, true);
                break;
            default:
                break;
        }
    } catch (const std::exception& error) {
        Server::Instance().ShowMessageError(error.what());
    }
}

void TPButtonsEvent::SpeedUp() {
    auto row = CurrentRow();
    if (!row) return;
    const ResponseTasksDataModel::Data& task = *Task(*row);
    // At a limit of 3, a count of 2 passes and 3 is refused. Missing settings give a limit of 0,
    // which refuses even the first speed-up.
    if (task.acceleration_count >= AccelerationLimit()) {
        Snackbar("limit_number_accelerations_has_been_reached", "ExceptionError");
        lp::Log::Info("Игрок больше не может ускорять задания!");
        return;
    }
    // Copied out because the callback may run after a reload has cleared the entry that task
    // refers to.
    const int taskId = task.task_id;
    AdsTask::SpeedUpTask(taskId);
    // The reward speeds up the task whose advert was watched, whatever was pressed meanwhile.
    AppodealInitialization::EndAdsRewardEvent([taskId] {
        AdsTask::SpeedUpTask(taskId);
        AdsTask::SpeedUpTimeAfterAds();
    });
    AppodealInitialization::NameTypeReward("TaskId: " + std::to_string(taskId));
    AppodealInitialization::Instance().OneShowAdvertising();
}

void TPButtonsEvent::GetPresent() {
    auto row = CurrentRow();
    if (!row) return;
    const ResponseTasksDataModel::Data& task = *Task(*row);
    // Turned off before the request is sent, so a second press cannot start another claim while
    // this one waits; Claim turns it on again once an answer arrives.
    if (_getPresentButton) _getPresentButton->SetInteractable(false);
    lp::Spawn(Claim(this, _loader, _uid, task.task_id, task.experience));
}

// The list comes in as its own Ref, since the row can vanish during the wait and an accepted claim
// must still credit the player and refresh the list. Hence self guards only the row's own steps,
// and the early return for a lost row comes after the branch for status 1.
lp::Task<void> TPButtonsEvent::Claim(lp::Ref<TPButtonsEvent> self, lp::Ref<TPLoadTasks> loader,
                                     std::string uid, int taskId, int experience) {
    int status = 0;
    try {
        ResponseStatusModel answer = co_await HttpClient().GetPresentTaskAsync(uid, taskId);
        status = answer.status;
    } catch (const std::exception& error) {
        // The button stays off until the list is built again.
        Server::Instance().ShowMessageError(error.what());
        co_return;
    }
    lp::Log::Info("Task_Response: " + std::to_string(status));
    if (self && self->_getPresentButton) self->_getPresentButton->SetInteractable(true);
    if (status == 1) {
        // The server has booked the money and diamonds; the fetch credits them.
        try {
            co_await UserSideOperationController::Instance().GetUserOperationInServer();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Task: ") + error.what());
        }
        if (self && self->_btnRow)
            if (auto* details = self->_btnRow->GetComponent<TPControlChildrenRow>();
                details && details->IsOpen)
                details->FastCloseChildrenRow();
        AwardAccrual(experience);
        // Accepted by the server: the list shows it even when this row went meanwhile.
        if (TPLoadTasks* list = loader.get()) list->UpdateTaskComplete();
        co_return;
    }
    if (!self) co_return;
    switch (status) {
        case 0:
            self->Snackbar("task_activate_fail", TaskConst::Table);
            break;
        case -13:
            self->Snackbar("task_not_employed", TaskConst::Table);
            break;
        case -12:
            self->Snackbar("task_not_completed", TaskConst::Table);
            break;
        case -11:
            self->Snackbar("task_present_received", TaskConst::Table);
            break;
        case -10:
            self->Snackbar("task_not_found", TaskConst::Table);
            break;
        default:
            break;
    }
}

// Keeps standard exceptions inside so that Claim goes on to reload the list. Without a current job
// record only the player gains the experience.
void TPButtonsEvent::AwardAccrual(int experience) {
    try {
        PlayerAssetManagement::Instance().AddExperience(experience, false, true);
        if (const UserHRRecordsModel::Data* job = JobDictionary::Instance().CurrentRecord())
            PlayerLinks::Get().AddExpNotServer(job->profession_id, experience);
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("TaskError: ") + error.what());
    }
}
