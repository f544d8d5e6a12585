// The level-up panel of the open scene.
#pragma once

class OpenNewLevelPanel {
 public:
    virtual ~OpenNewLevelPanel() = default;
    // The panel of the open scene; none when the scene has none.
    static inline OpenNewLevelPanel* Instance = nullptr;
    virtual void OpenPanel() = 0;
};
