#pragma once
// Where an object sits: local position, rotation (degrees about z) and scale relative to its
// parent, and the world values derived from the parent chain. Every GameObject has one. When the
// object carries a RectTransform, that owns the local x and y (anchored layout).
//
// The maps to the parent and to the world and the placed rect are worked out when first asked and
// kept until something they come from changes (MarkMoved, which every setter here and in the
// placement calls), so a frame that moves nothing pays nothing for them.

#include "platform/scene/Affine2.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector3.h"

namespace lp {

class GameObject;

// Supplies the local x and y of an object laid out by anchors (RectTransform), from the rect of
// its parent (empty when the parent is not laid out by anchors).
class LocalPlacement {
 public:
    virtual Vector2 PlacedLocalPosition(const Rect& parentRect) const = 0;
    virtual void PlaceAtLocalPosition(Vector2 local) = 0;
    // The own rect in local space (relative to the pivot), for the children's anchors.
    virtual Rect PlacedRect(const Rect& parentRect) const = 0;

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
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const;  // world
    void SetEulerAngles(Vector3 degrees);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    Affine2 localToParent() const { return Cached().local; }
    Affine2 localToWorld() const { return Cached().world; }
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return localToWorld().Inverse().Apply(world); }
    // The placement's own rect (see LocalPlacement); empty without a placement.
    Rect placedRect() const { return Cached().rect; }

    // Copies the local values of another transform (template instantiation).
    void CopyLocalFrom(const Transform& other);
    void SetPlacement(LocalPlacement* placement);
    LocalPlacement* placement() const { return placement_; }

    // Something the placement of this object depends on changed (its own values, its parent, the
    // parent's rect): the kept values of the object and of everything under it are dropped.
    void MarkMoved();

 private:
    struct Derived {
        Affine2 local;
        Affine2 world;
        Rect rect;
    };
    const Derived& Cached() const {
        if (!derivedValid_) Derive();
        return derived_;
    }
    void Derive() const;

    GameObject& owner_;
    LocalPlacement* placement_ = nullptr;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
    // Invalid here means invalid for every descendant too, so MarkMoved stops where one is.
    mutable bool derivedValid_ = false;
    mutable Derived derived_;
};

}  // namespace lp
