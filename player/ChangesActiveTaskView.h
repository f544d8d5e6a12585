#pragma once
// Keeps the task list in front of the other home sheets while nothing covers it, and behind them
// while the shop, the healing sheet or a missing-diamonds sheet is up. The task panel's builder
// fills it; until then it only says so.

#include <functional>

#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

class ChangesActiveTaskView : public lp::Component {
 public:
    lp::Ref<SliderPanel> _taskSheet;
    lp::Ref<SliderPanel> _healthSheet;
    lp::Ref<SliderPanel> _shopSheet;
    lp::Ref<SliderPanel> _notEnoughDiamondsSheet;
    lp::Ref<lp::CanvasGroup> _helpPanel;
    // The list's front switch (true: in front); empty while no task panel is built.
    std::function<void(bool front)> _changesActiveTask;

    // Brings the list to the front while the task sheet is open, the healing, shop and
    // missing-diamonds sheets are closed and the help panel is fully transparent.
    void CheckExitInBlock();
    void ActiveTask();
    void CloseTask();
};
