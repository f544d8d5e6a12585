#pragma once
// The home screen's rating button: opens the rating sheet over whatever is open.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace lp {
class GameObject;
}
class SliderPanel;

class FooterAssetsBlock : public lp::Component {
 public:
    lp::Ref<SliderPanel> _ratingPanelSwiperWrapper;
    lp::Ref<lp::GameObject> _ratingPanel;
    lp::Ref<lp::GameObject> _homePanels;
    // Whether a feature filled the rating shell; without one the button only says so.
    bool _isRatingInBuild = false;

    void OpenRatingPanel();
};
