// The task panel header's tab to the job panel.
#pragma once

#include "core/IFooterActivityBlock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class TaskHeaderButtonsEvent : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;

    void OpenTaskPanel() {
        if (_footerActivityBlock) _footerActivityBlock->OpenJobPanel();
    }
};
