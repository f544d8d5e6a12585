#pragma once
// The home screen's openers of the shop and level-up sheets, and the keeper that hides the shop
// panel once its sheet has closed.

#include "core/IHSButtonEvents.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}
class SliderPanel;
class OpenNewLevelPanel;

class HSButtonEvents : public IHSButtonEvents {
 public:
    lp::Ref<SliderPanel> _shopPanelSwiperWrapper;
    lp::Ref<lp::GameObject> _shopPanel;
    lp::Ref<lp::GameObject> _homePanels;
    lp::Ref<lp::GameObject> _newLevelPanel;
    lp::Ref<SliderPanel> _newLevelPanelSwiperWrapper;
    // The level-up panel's filler; found in the level-up panel when not set.
    lp::Ref<::OpenNewLevelPanel> _openNewLevelPanel;
    // Whether a feature filled the shop and level-up shells; an opener of an empty one only says
    // that it is not in this build.
    bool _isShopInBuild = false;
    bool _isNewLevelInBuild = false;

    void OpenShopPanel() override;
    void OpenNewLevelPanel() override;
    void ClosePanel() override;

    void Start() override;
    void FixedUpdate() override;
};
