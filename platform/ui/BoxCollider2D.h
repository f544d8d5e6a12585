#pragma once
// An axis-aligned box on an object, for overlap checks: a size and an offset from the object's
// position, scaled with it.

#include "platform/scene/Component.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector2.h"

namespace lp {

class BoxCollider2D : public Component {
 public:
    Vector2 size{1, 1};
    Vector2 offset;

    // World-space bounds.
    Rect bounds() const;
    bool OverlapPoint(Vector2 world) const { return bounds().Contains(world); }
    bool Overlaps(const BoxCollider2D& other) const;
};

}  // namespace lp
