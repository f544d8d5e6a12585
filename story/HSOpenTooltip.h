#pragma once
// Opens a home tooltip from its info button, after closing the other open ones, and closes it
// again after a short while.

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class HSOpenTooltip : public lp::Component {
 public:
    lp::Ref<OpenPopupAnimation> _tooltip;

    void OpenTooltip();
    void OnDestroy() override;

 private:
    // The running close wait; a new opening replaces it, so a reopened tooltip gets its full time.
    lp::RoutineHandle _cor;
};
