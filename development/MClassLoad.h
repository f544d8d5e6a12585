// The master-class catalogue loader of the open scene; a level-up asks it for the newly opened
// levels.
#pragma once

class MClassLoad {
 public:
    virtual ~MClassLoad() = default;
    // The loader of the open scene; none when the scene has none.
    static inline MClassLoad* Instance = nullptr;
    virtual void UpNewLevel() = 0;
};
