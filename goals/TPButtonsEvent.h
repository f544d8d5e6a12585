// One task row's buttons and countdown: start ("activateUserTask"), advert speed-up and claim
// ("receiveTaskReward"), each answered by a reload of the list; a running row counts its seconds
// down on every fixed tick while the panel is shown and offers the claim at 0.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "goals/TaskConst.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class TPLoadTasks;

class TPButtonsEvent : public lp::Component {
 public:
    lp::Ref<lp::Button> _startButton;
    lp::Ref<lp::Button> _getPresentButton;
    lp::Ref<lp::Button> _speedUpButton;
    lp::Ref<lp::GameObject> _btnRow;
    lp::Ref<lp::GameObject> _timeIcon;
    lp::Ref<lp::Text> _timeValue;
    // The spacer at the list's end: its buttons do nothing.
    bool _isPlaceholder = false;

    // Filled when the list builds the row.
    lp::Ref<TPLoadTasks> _loader;
    std::shared_ptr<TasksMap> _tasksData;
    std::string _uid;
    lp::Ref<lp::GameObject> _snackbar;
    lp::Ref<lp::GameObject> _taskInProgress;

    void Awake() override;
    void FixedUpdate() override;

    // Takes the list's map, the stored uid, the snackbar and the in-progress message.
    void Bind(TPLoadTasks* loader);
    void StartTask();
    void SpeedUp();
    void GetPresent();
    // The countdown of a row the server says is running.
    void StartTimer();
    void StartRunningTask(int row);
    void StartCountdown(int row);
    // The claimed task's experience, to the player and the job's profession, not reported (the
    // server counted it with the claim).
    static void AwardAccrual(int experience);

    // The row's number; none for the spacer or a row not in the list.
    std::optional<int> CurrentRow() const;
    std::optional<int> SelectedRow() const { return _selectedRow; }
    float RemainingSeconds() const { return _remainingSeconds; }

 private:
    static lp::Task<void> Activate(lp::Ref<TPButtonsEvent> self, int row, std::string uid, int taskId);
    static lp::Task<void> Claim(lp::Ref<TPButtonsEvent> self, lp::Ref<TPLoadTasks> loader, std::string uid,
                                int taskId, int experience);
    ResponseTasksDataModel::Data* Task(int row) const;
    void Snackbar(const std::string& key, const std::string& table) const;
    void ShowSpeedUp(const ResponseTasksDataModel::Data& task, bool checkLimit);
    void Reload() const;

    std::optional<int> _selectedRow;
    float _remainingSeconds = 0;
};
