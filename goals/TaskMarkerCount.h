// The count behind the task badges: the tasks waiting for the player (not claimed and at 0
// seconds: not started yet, or ended), stored under "CountTaskUser".
#pragma once

#include "goals/TaskConst.h"

class TaskMarkerCount {
 public:
    static int CountWaiting(const TasksMap& tasks);
    // Counts and stores.
    static void ChangesCountTask(const TasksMap& tasks);
    // Rises with every stored count, so the badges know when to read it again.
    static int Version() { return _version; }

 private:
    static inline int _version = 0;
};
