#pragma once
// The floating list of the running server tasks on the home screen. The task feature fills it;
// until then it keeps its place and only says so.

#include "platform/scene/Component.h"

class ChangesActiveTaskView : public lp::Component {
 public:
    // Brings the list to the front while the task panel is open and nothing covers it.
    void CheckExitInBlock();
};
