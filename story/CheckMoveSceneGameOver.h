// The life-end check; the economy and the education countdown stop while a life is ending.
#pragma once

class CheckMoveSceneGameOver {
public:
    // Set while a life is ending.
    static inline bool IsDead = false;
};
