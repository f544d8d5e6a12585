#pragma once
// The visit heartbeat: repeats the current screen's visit report every 60 s of play until another
// screen report replaces it. One per process; its wait runs on StartCoroutinesConst.

#include <optional>
#include <string>

#include "platform/time/Routine.h"

class RegVizitAwaitOneMinute {
 public:
    static RegVizitAwaitOneMinute& Instance();

    // The key the next repetition reports; empty until the first screen report.
    std::optional<std::string> SceneUpdate;

    void RegVizitUpdateTime(const std::string& scene);
    void ChangesSceneUpdate(const std::string& scene);
    void ChangesRegVizitInHomeScene();

 private:
    lp::Routine UpdateTime();

    lp::RoutineHandle _updateTime;
};
