// The short tooltips of the level-up sheet: opening one closes the others and cancels the
// automatic close of the one before; each closes itself after 2 s.
#pragma once

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class ControlTooltip : public lp::Component {
 public:
    // The tag every tooltip of the sheet carries.
    static constexpr const char* NameFindElement = "tooltip_new_level";
    static constexpr double kOpenSeconds = 2.0;

    // The pending automatic close, on the surviving routine host.
    static inline lp::RoutineHandle closeAnim;

    void OpenTooltipImage();
    // Hides every shown tooltip of the sheet with its closing fade.
    static void CloseAllTooltipImage();

 private:
    static lp::Routine CloseLater(lp::Ref<OpenPopupAnimation> popup);
};

// Next to a bottom sheet: closes the sheet's tooltips once each time the sheet opens.
class CloseAllTooltip : public lp::Component {
 public:
    bool _isCloseAllTooltip = false;

    void FixedUpdate() override;
    void OnDisable() override { _isCloseAllTooltip = false; }
};
