#pragma once
// Visit reports: tells the server which screen the player looks at ("regVisit"). A screen report
// also becomes the heartbeat's key; a one-off report is sent once.

#include <string>

#include "platform/time/Task.h"

class RegistrationVisit {
 public:
    // Starts the report and returns at once; nothing waits for its answer.
    static void Viziting(const std::string& scene, bool isScene);

 private:
    static lp::Task<void> Send(std::string scene);
};
