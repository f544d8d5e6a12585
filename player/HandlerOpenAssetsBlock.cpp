#include "player/HandlerOpenAssetsBlock.h"

#include "platform/services/Log.h"

void HandlerOpenAssetsBlock::HandlerOpenTaskPanel() {
    lp::Log::Info("HandlerOpenAssetsBlock: the task list is not in this build");
}
