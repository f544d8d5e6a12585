/*
 * Sends the task list forward or back through one callback, doing nothing but a log line while it
 * is empty. CheckExitInBlock can only bring the list forward; moving it back takes a CloseTask
 * call.
 */
#include "player/ChangesActiveTaskView.h"

#include "platform/services/Log.h"

namespace {

bool Open(const lp::Ref<SliderPanel>& sheet) { return sheet && sheet->IsOpen(); }

}  // namespace

void ChangesActiveTaskView::CheckExitInBlock() {
    if (!_changesActiveTask) {
        lp::Log::Info("ChangesActiveTaskView: the task list is not in this build");
        return;
    }
    if (!Open(_taskSheet) || Open(_healthSheet) || Open(_shopSheet) || Open(_notEnoughDiamondsSheet)) return;
    // A missing help panel does not block, but one still fading at alpha 0.1 does.
    if (_helpPanel && _helpPanel->alpha() != 0.0f) return;
    ActiveTask();
}

void ChangesActiveTaskView::ActiveTask() {
    if (_changesActiveTask) _changesActiveTask(true);
}

void ChangesActiveTaskView::CloseTask() {
    if (_changesActiveTask) _changesActiveTask(false);
}
