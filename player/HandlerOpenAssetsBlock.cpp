/*
 * Closes the task list through its view when one is set, and reads the panel's own active flag; a
 * missing panel counts as not open.
 */
#include "player/HandlerOpenAssetsBlock.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "player/ChangesActiveTaskView.h"

void HandlerOpenAssetsBlock::HandlerOpenTaskPanel() {
    if (!_changesActiveTaskView) {
        lp::Log::Info("HandlerOpenAssetsBlock: the task list is not in this build");
        return;
    }
    _changesActiveTaskView->CloseTask();
}

bool HandlerOpenAssetsBlock::CheckOpen() const { return _taskPanel && _taskPanel->activeSelf(); }
