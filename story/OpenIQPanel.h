// A button that opens the IQ test from a sheet, closing that sheet first.
#pragma once

#include "core/IFooterActivityBlock.h"
#include "core/SliderPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class OpenIQPanel : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    lp::Ref<lp::Button> _iQButton;
    lp::Ref<SliderPanel> _currentPanel;

    void Awake() override;
    void OnDestroy() override;
};
