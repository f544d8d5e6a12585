#include "player/ChangesActiveTaskView.h"

#include "platform/services/Log.h"

void ChangesActiveTaskView::CheckExitInBlock() {
    lp::Log::Info("ChangesActiveTaskView: the task list is not in this build");
}
