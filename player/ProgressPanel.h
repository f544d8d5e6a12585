#pragma once
// The self-development progress panel of the home screen: a popup that the home frame, the
// shared modals and the tutorial close before they open something else. Its content belongs to
// the self-development feature.

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ProgressPanel : public lp::Component {
 public:
    static constexpr float kCloseFade = 0.5f;
    static constexpr double kHideDelay = 0.1;

    lp::Ref<OpenPopupAnimation> _popup;

    // Starts the popup's fade-out and, a moment later, hides the panel outright, on the shared
    // routine host (so it finishes even when the caller goes away); the same whether or not the
    // panel is open.
    void ClosePanel();
};
