#pragma once
// Stops every running tween; used right before the login and the guest start reload the scenes.

class DotweenClearAllTween {
 public:
    static void Clear();
};
