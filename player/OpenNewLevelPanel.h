// The level-up panel of the open scene.
#pragma once

#include "platform/scene/Component.h"

class OpenNewLevelPanel : public lp::Component {
 public:
    // The panel of the open scene; none when the scene has none.
    static inline OpenNewLevelPanel* Instance = nullptr;
    // Reports the visit and opens the sheet through the home screen's opener, which fills it.
    virtual void OpenPanel() = 0;
    // Fills the sheet for the current level.
    virtual void LoadingDataPanel() = 0;
};
