#pragma once
// Where an object sits: local position, rotation (degrees about z) and scale relative to its
// parent, and the world values derived from the parent chain. Every GameObject has one. When the
// object carries a RectTransform, that owns the local x and y (anchored layout).

#include "platform/scene/Affine2.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector3.h"

namespace lp {

class GameObject;

// Supplies the local x and y of an object laid out by anchors (RectTransform).
class LocalPlacement {
 public:
    virtual Vector2 PlacedLocalPosition() const = 0;
    virtual void PlaceAtLocalPosition(Vector2 local) = 0;
    // The own rect in local space (relative to the pivot), for the children's anchors.
    virtual Rect PlacedRect() const = 0;

 protected:
    ~LocalPlacement() = default;
};

class Transform {
 public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;  // world
    void SetPosition(Vector3 world);

    // Euler angles in degrees; only z turns a 2D object. Values beyond 360 are kept as given.
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Vector3 eulerAngles() const;  // world
    void SetEulerAngles(Vector3 degrees);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 lossyScale() const;

    Affine2 localToParent() const;
    Affine2 localToWorld() const;
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return localToWorld().Inverse().Apply(world); }

    // Copies the local values of another transform (template instantiation).
    void CopyLocalFrom(const Transform& other);
    void SetPlacement(LocalPlacement* placement) { placement_ = placement; }
    LocalPlacement* placement() const { return placement_; }

 private:
    GameObject& owner_;
    LocalPlacement* placement_ = nullptr;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace lp
