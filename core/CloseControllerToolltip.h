#pragma once
// Closes the home screen's open tooltips before another one opens.

#include <vector>

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CloseControllerToolltip : public lp::Component {
 public:
    // Empty while no home screen is open; callers skip the call then.
    static CloseControllerToolltip* Instance();

    std::vector<lp::Ref<OpenPopupAnimation>> _allAnimatiomHomeScene;

    void Awake() override;
    void OnDestroy() override;
    void CloseAnimations();

 private:
    static lp::Ref<CloseControllerToolltip> _instance;
};
