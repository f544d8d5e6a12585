/*
 * Counts the waiting tasks of a map, stores the number if it changed and raises the version on
 * each call.
 */
#include "goals/TaskMarkerCount.h"

#include "core/PlayerPrefsSafe.h"

int TaskMarkerCount::CountWaiting(const TasksMap& tasks) {
    int count = 0;
    for (const auto& [row, task] : tasks)
        if (task.reward_is_received == 0 && task.seconds_before_completion == 0) ++count;
    return count;
}

void TaskMarkerCount::ChangesCountTask(const TasksMap& tasks) {
    const int count = CountWaiting(tasks);
    // The key is tested apart from the value, so a first count of 0 is written too.
    if (!PlayerPrefsSafe::HasKey(TaskConst::CountTask) ||
        PlayerPrefsSafe::GetInt(TaskConst::CountTask) != count)
        PlayerPrefsSafe::SetInt(TaskConst::CountTask, count);
    ++_version;
}
