// The quest panel of the open scene; a level-up asks it to re-render.
#pragma once

class OpenQuests {
 public:
    virtual ~OpenQuests() = default;
    // The panel of the open scene; none when the scene has none.
    static inline OpenQuests* Instance = nullptr;
    virtual void UpdateRender() = 0;
};
