/*
 * Works out the box in world space on each call and compares boxes by their edges. Rotation does
 * not affect the extents.
 */
#include "platform/ui/BoxCollider2D.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace lp {

Rect BoxCollider2D::bounds() const {
    const Transform& tr = gameObject()->transform();
    Vector2 centre = tr.TransformPoint(offset);
    Vector3 scale = tr.lossyScale();
    // A mirrored object has a negative scale; abs keeps width and height positive.
    Vector2 extent{std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    Rect a = bounds(), b = other.bounds();
    // Boxes that only share an edge count as overlapping.
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

}  // namespace lp
