// The task panel's refresh cycle: when the stored refresh moment has passed (or is blank or
// unreadable) the server is asked to refresh the tasks ("refreshUserTasks", forced 0), the new
// moment is fetched with the account record, and the list loads; otherwise the list loads at
// once. A refused request is tried again after 3 s, three times at most; the waits run on the
// surviving host. A cycle asked for while one runs does nothing. The header starts it when the
// panel is shown.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/DateTime.h"
#include "platform/time/Routine.h"

class TaskMainView;
class TPLoadTasks;

class TaskLogic : public lp::Component {
 public:
    static constexpr int kMaxRetries = 3;
    static constexpr double kRetrySeconds = 3.0;
    static constexpr const char* kGiveUp = "Ошибка RefreshingRepeatRequest, больше 3х раз";

    lp::Ref<TaskMainView> _taskMainView;
    lp::Ref<TPLoadTasks> _loadTasks;

    void UpdateTaskPlayer(int attempt);
    // True when a refresh is due for the stored moment text.
    static bool CheckRefreshTask(const std::string& moment);
    static lp::DateTime GetServerTime();
    void StartRenderTask();
    bool IsCycleRunning() const { return _cycleRunning; }

 private:
    static lp::Routine Cycle(lp::Ref<TaskLogic> self, int attempt);
    static lp::Task<void> GetDataPlayerNextRefreshTask(lp::Ref<TaskLogic> self);

    bool _cycleRunning = false;
};
