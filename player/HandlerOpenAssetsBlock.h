#pragma once
// Sends the floating task list behind the other home panels before the counters open the shop
// or the healing panel. The task feature fills it; until then it only says so.

#include "platform/scene/Component.h"

class HandlerOpenAssetsBlock : public lp::Component {
 public:
    void HandlerOpenTaskPanel();
};
