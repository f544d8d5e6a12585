// The keys and shared types of the work tasks.
#pragma once

#include <map>
#include <string>

#include "core/models/ResponseTasksDataModel.h"

// The tasks of the last list by row number (from 1, in the server's order).
using TasksMap = std::map<int, ResponseTasksDataModel::Data>;

struct TaskConst {
    // The stored number of tasks waiting for the player (the footer badges read it).
    static inline const std::string CountTask = "CountTaskUser";
    static inline const std::string Table = "TasksPanel";
    static inline const std::string PicturePrefix = "HomeScene/TaskPanel/";
    // The kinds a rewarded advert can speed up.
    static bool IsAccelerable(int taskTypeId) { return taskTypeId == 5 || taskTypeId == 6; }
};
