#pragma once
// Polled input for game code: the first touch and the device keys, as seen this frame.

#include "platform/ui/EventSystem.h"

namespace lp {

class Input {
 public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKeyDown(DeviceKey key);
};

}  // namespace lp
