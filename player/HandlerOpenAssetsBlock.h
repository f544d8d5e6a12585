#pragma once
// Sends the task list behind the other home panels before the counters open the shop or the
// healing panel. The task panel's builder fills it; until then it only says so.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ChangesActiveTaskView;

class HandlerOpenAssetsBlock : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _taskPanel;
    lp::Ref<ChangesActiveTaskView> _changesActiveTaskView;

    void HandlerOpenTaskPanel();
    // Whether the task panel is shown.
    bool CheckOpen() const;
};
