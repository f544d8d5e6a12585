// The rewarded-advert speed-up of a running task: the reward asks the server to shorten the task
// and reloads the shown list; how much time goes is the server's decision.
#pragma once

#include "platform/time/Task.h"

class AdsTask {
 public:
    // The task whose advert is being watched.
    static void SpeedUpTask(int taskId) { _taskId = taskId; }
    static int TaskId() { return _taskId; }
    // The advert's reward: "accelerateUserTask" for the stored task, then a reload of the list.
    static void SpeedUpTimeAfterAds();

 private:
    static lp::Task<void> Accelerate(int taskId);
    static inline int _taskId = 0;
};
