#pragma once
// What a pointer handler is told: where the pointer is and was pressed, in screen pixels (y up).

#include "platform/scene/Vector2.h"

namespace lp {

class GameObject;

struct PointerEventData {
    Vector2 position;               // now
    Vector2 pressPosition;          // at the press
    Vector2 delta;                  // since the last event
    GameObject* pressed = nullptr;  // the object that took the press, if any
    bool dragging = false;
};

}  // namespace lp
