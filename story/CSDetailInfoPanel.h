#pragma once
// The character choice's detail sheet: opened by the burger control, closed by its close button
// or by a drag; the burger shows only while the sheet is open.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class SliderPanel;

class CSControlBlock : public lp::Component {
 public:
    lp::Ref<SliderPanel> _detailInfoPanelSwiperWrapper;
    lp::Ref<lp::GameObject> _detailInfoPanelBtnBurger;

    void OpenInfoPanel();
};

class CSDetailInfoPanel : public lp::Component {
 public:
    lp::Ref<SliderPanel> _detailInfoPanelSwiperWrapper;
    lp::Ref<lp::GameObject> _detailInfoPanelBtnBurger;

    void ClosePanel();
    void FixedUpdate() override;
};
