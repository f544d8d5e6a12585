// The list of the job's server tasks on the task panel: loads "getUserTasks", builds one row
// "Task_{n}" per task with its state (available, running, ended, waiting, claimed), pads the end
// with the spacer "Task_999" and stores the badge count. Rows are made by the panel's row maker.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/models/ResponseTasksDataModel.h"
#include "goals/TaskConst.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/Canvas.h"

class TPLoadTasks : public lp::Component {
 public:
    // The task panel's own canvas draws in front of the other home panels, or behind them.
    static constexpr int kFrontOrder = 21;
    static constexpr int kBackOrder = 19;
    static constexpr int kSpacerRow = 999;
    static inline const std::string kRowPrefix = "Task_";

    // Makes an empty row named `name` under `parent` with the children the list fills.
    using RowMaker = std::function<lp::GameObject*(lp::GameObject* parent, const std::string& name)>;

    // Shared with the rows, which count down in it.
    std::shared_ptr<TasksMap> TasksData = std::make_shared<TasksMap>();
    lp::Ref<lp::GameObject> _contentParent;
    RowMaker _rowTemplate;
    lp::Ref<lp::GameObject> _noContent;
    lp::Ref<lp::Canvas> _canvas;
    // The panel's "a task is in progress" message, for the rows.
    lp::Ref<lp::GameObject> _taskInProgress;
    bool IsFront() const { return _isFront; }

    // Loads and rebuilds the list; the answer, or none after a transport failure. Callers need
    // not wait: an answer that arrives after a newer one was applied changes nothing.
    lp::Task<std::optional<ResponseTasksDataModel>> LoadTasksData();
    // Starts a reload without waiting.
    void UpdateTaskComplete();
    // In front of the other sheets (true) or behind them.
    void ChangesActiveTask(bool front);

    // Writes the row's timer text from the task's execution_seconds with the unit words of the
    // row's "TimeValue/hours", "minutes" and "seconds".
    static void SetTimerValue(lp::GameObject* row, const ResponseTasksDataModel::Data& task);
    // Hours (whole days counted in), minutes and seconds, each with its word and a blank when
    // above 0; "" for 0 or less.
    static std::string TimerText(int seconds, const std::string& hours, const std::string& minutes,
                                 const std::string& secondsWord);
    // The row number in a row's name "Task_{n}"; none for another name.
    static std::optional<int> RowNumber(const std::string& name);

    void RemoveAllTask();
    void AddMockTask();

    // The list reloads when the game comes back to the foreground: the server's times ran on.
    void Awake() override;
    void OnDestroy() override;

 private:
    static lp::Task<std::optional<ResponseTasksDataModel>> Load(lp::Ref<TPLoadTasks> self, int ticket);
    void Apply(const ResponseTasksDataModel& answer);
    void FillRow(lp::GameObject* row, const ResponseTasksDataModel::Data& task);
    void ShowNoContent(bool shown);

    bool _isFront = true;
    int _requested = 0;
    int _applied = 0;
    lp::Event<bool>::Id _resumeHook = 0;
};
