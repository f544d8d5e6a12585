#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace lp {

Transform* Transform::parent() const {
    GameObject* up = owner_.parent();
    return up ? &up->transform() : nullptr;
}

Vector3 Transform::localPosition() const {
    if (placement_) {
        Vector2 placed = placement_->PlacedLocalPosition();
        return {placed.x, placed.y, localPosition_.z};
    }
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_.z = p.z;
    if (placement_) {
        placement_->PlaceAtLocalPosition(p.xy());
    } else {
        localPosition_ = p;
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
    for (; up; up = up->parent()) z -= up->localPosition_.z;
    SetLocalPosition({local.x, local.y, z});
}

Vector3 Transform::eulerAngles() const {
    Vector3 sum = localEuler_;
    for (Transform* up = parent(); up; up = up->parent()) sum += up->localEuler_;
    return sum;
}

void Transform::SetEulerAngles(Vector3 degrees) {
    Vector3 above;
    if (Transform* up = parent()) above = up->eulerAngles();
    localEuler_ = degrees - above;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* up = parent(); up; up = up->parent()) {
        s = {s.x * up->localScale_.x, s.y * up->localScale_.y, s.z * up->localScale_.z};
    }
    return s;
}

Affine2 Transform::localToParent() const {
    return Affine2::Make(localPosition().xy(), localEuler_.z, localScale_.xy());
}

Affine2 Transform::localToWorld() const {
    Transform* up = parent();
    return up ? up->localToWorld() * localToParent() : localToParent();
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
}

}  // namespace lp
