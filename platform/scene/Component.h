#pragma once
// The base of every behaviour attached to a GameObject. The engine calls the lifecycle methods:
// Awake once when the object is first active, OnEnable on each activation, Start once before the
// first tick (only if still alive), FixedUpdate every fixed tick, Update every frame, OnDisable
// on each deactivation and OnDestroy once. Inactive objects and disabled components get no ticks.
//
// Override FixedUpdate/Update only when there is work to do: the base versions take the
// component off the engine's tick lists, so calling them from an override stops the ticks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

namespace lp {

class GameObject;
class Transform;
class RoutineState;

class Component : public Object {
 public:
    // The engine's own kinds of component, so its walks (drawing, hit-testing) find them
    // without casts.
    enum class Role : std::uint8_t { Plain, Rect, Graphic, CanvasGroup, RectMask, Canvas };

    Component() = default;
    // A copy (a clone of a template) keeps the component's own fields and its enabled flag only.
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    // A disabled component gets no ticks; Start, OnEnable and OnDisable follow the flag.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, alive and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    Role role() const { return role_; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine hosted by this component: it runs at once up to its first wait and never
    // resumes after the component is destroyed (its frames are freed with the host). As in the
    // engine the game was written for, routines end when the object goes inactive (disabling the
    // component alone keeps them), and an inactive object starts none.
    RoutineHandle StartRoutine(Routine routine);
    // Stopping a finished or empty handle does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Delayed calls hosted like routines.
    RoutineHandle InvokeAfter(double seconds, std::function<void()> call);
    RoutineHandle InvokeRepeating(double firstDelay, double interval, std::function<void()> call);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

 protected:
    explicit Component(Role role) : role_(role) {}
    // Engine-internal: right after the component is attached to its object (before Awake).
    virtual void OnAttach() {}

 private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineState;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;  // null for types that cannot be copied
    Role role_ = Role::Plain;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool destroyed_ = false;      // OnDestroy ran
    bool noFixedUpdate_ = false;  // the base FixedUpdate ran: the type has none
    bool noUpdate_ = false;
    bool pendingBuild_ = false;    // added inside a build scope: lifecycle waits for its end
    std::int32_t fixedSlot_ = -1;  // index in the engine's tick lists, -1 when not listed
    std::int32_t updateSlot_ = -1;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace lp

// GameObject defines Component::GetComponent.
#include "platform/scene/GameObject.h"
