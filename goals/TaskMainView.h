// The task panel's header: the countdown to the next refresh of the tasks (which starts the
// refresh once it runs out) and the refresh at once for diamonds.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/DateTime.h"
#include "platform/time/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class TaskLogic;
class TPLoadTasks;

class TaskMainView : public lp::Component {
 public:
    lp::Ref<lp::Text> Timer;
    lp::Ref<lp::Button> RefreshTaskButton;
    lp::Ref<TPLoadTasks> _loadTasks;
    lp::Ref<TaskLogic> _taskLogic;
    lp::Ref<lp::GameObject> _panel;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // One step of the countdown.
    void StartTimer();
    void StartTimerTask() { StartTimer(); }
    bool CheckPaidRefreshTask() const;
    // The refresh for the fee, after the player confirmed it.
    void PaidRefreshTask();
    // The refresh button takes taps exactly while not blocked.
    void BlockRefreshButton(bool blocked);
    bool IsUpdateTask() const { return _isUpdateTask; }

 private:
    static lp::Task<void> PaidRefresh(lp::Ref<TaskMainView> self);
    static int Fee();
    void Unblock();
    // The stored moment, read again only when its text changes.
    std::optional<lp::DateTime> Moment();

    bool _isUpdateTask = false;
    std::string _momentText;
    std::optional<lp::DateTime> _moment;
    bool _momentRead = false;
    bool _reportedUnreadable = false;
    int _shownSeconds = -1;
};
