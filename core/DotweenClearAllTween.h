#pragma once
// Stops every running tween; used right before the login and the guest start reload the scenes.

#include "platform/tween/Tweens.h"

class DotweenClearAllTween {
 public:
  static void Clear() { lp::Tweens::KillAll(); }
};
