#pragma once
// The menu's main button pair (open and close, in the same place): they take turns while a sheet
// slides, and neither can be pressed before the sheet has stopped.

#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class ChangesStateMainButton : public lp::Component {
 public:
    lp::Ref<lp::Button> _openMainBtn;
    lp::Ref<lp::Button> _closeMainBtn;

    // The close button shows at once and becomes pressable when the sheet has opened.
    void OpenButton(SliderPanel* sheet);
    // The open button shows at once and becomes pressable when the sheet has closed.
    void CloseButton(SliderPanel* sheet);
    // At once: the open button pressable and shown, the close button hidden.
    void InstantDeactivationCloseButton();

    void OnDestroy() override;

 private:
    // Only this component's own one-shot listener is removed; other listeners of the sheet's
    // events stay.
    void ForgetListeners();

    lp::Ref<SliderPanel> _openSheet;
    lp::Event<>::Id _openListener = 0;
    lp::Ref<SliderPanel> _closeSheet;
    lp::Event<>::Id _closeListener = 0;
};
