#pragma once
// Clips the drawing and the pointer hits of its subtree to its own rect.

#include "platform/scene/Component.h"

namespace lp {

class RectMask2D : public Component {
 public:
    RectMask2D() : Component(Role::RectMask) {}
};

}  // namespace lp
