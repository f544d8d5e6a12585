/*
 * Turns local position, angles and scale into cached 2D matrices and a rectangle. Setters change
 * local values and call MarkMoved, which drops the cache down the subtree; the next read through
 * Cached derives it again, parent first. So a valid cache implies valid caches above it. A
 * placement, when set, decides local x and y and the rectangle in place of the stored position.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneVersion.h"

namespace lp {

Transform* Transform::parent() const {
    GameObject* up = owner_.parent();
    return up ? &up->transform() : nullptr;
}

void Transform::Derive() const {
    const Transform* up = parent();
    const Derived* above = up ? &up->Cached() : nullptr;
    const Rect parentRect = above ? above->rect : Rect{};
    Vector2 local = localPosition_.xy();
    if (placement_) {
        local = placement_->PlacedLocalPosition(parentRect);
        derived_.rect = placement_->PlacedRect(parentRect);
    } else {
        derived_.rect = Rect{};
    }
    derived_.local = Affine2::Make(local, localEuler_.z, localScale_.xy());
    // The child's matrix applies first: local x 3 under a parent at x 10 with scale 2 lands at 16.
    derived_.world = above ? above->world * derived_.local : derived_.local;
    derivedValid_ = true;
}

void Transform::MarkMoved() {
    SceneVersion::Bump();
    // An invalid cache means the subtree is invalid already, as deriving a child validates its
    // parent first. The count above still has to move.
    if (!derivedValid_) return;
    derivedValid_ = false;
    for (const auto& child : owner_.children_) child->transform_.MarkMoved();
}

Vector3 Transform::localPosition() const {
    if (placement_) {
        const Affine2& local = Cached().local;
        return {local.tx, local.ty, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    // z is not part of the 2D matrices, so a change in z alone compares equal below and drops no
    // cache.
    localPosition_.z = p.z;
    if (placement_) {
        placement_->PlaceAtLocalPosition(p.xy());
    } else if (!(localPosition_ == p)) {
        localPosition_ = p;
        MarkMoved();
    }
}

Vector3 Transform::position() const {
    Vector2 world = localToWorld().Apply({0, 0});
    float z = localPosition_.z;
    for (Transform* up = parent(); up; up = up->parent()) z += up->localPosition_.z;
    return {world.x, world.y, z};
}

void Transform::SetPosition(Vector3 world) {
    Transform* up = parent();
    Vector2 local = up ? up->localToWorld().Inverse().Apply(world.xy()) : world.xy();
    float z = world.z;
    // Reverses the sum in position(): world z 5 with ancestors adding up to 3 gives local z 2.
    for (; up; up = up->parent()) z -= up->localPosition_.z;
    SetLocalPosition({local.x, local.y, z});
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (localEuler_ == degrees) return;
    localEuler_ = degrees;
    MarkMoved();
}

Vector3 Transform::eulerAngles() const {
    Vector3 sum = localEuler_;
    for (Transform* up = parent(); up; up = up->parent()) sum += up->localEuler_;
    return sum;
}

void Transform::SetEulerAngles(Vector3 degrees) {
    Vector3 above;
    if (Transform* up = parent()) above = up->eulerAngles();
    SetLocalEulerAngles(degrees - above);
}

void Transform::SetLocalScale(Vector3 s) {
    if (localScale_ == s) return;
    localScale_ = s;
    MarkMoved();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* up = parent(); up; up = up->parent()) {
        s = {s.x * up->localScale_.x, s.y * up->localScale_.y, s.z * up->localScale_.z};
    }
    return s;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
    // One call covers all three fields; placement_ is left as it was.
    MarkMoved();
}

void Transform::SetPlacement(LocalPlacement* placement) {
    if (placement_ == placement) return;
    placement_ = placement;
    MarkMoved();
}

}  // namespace lp
