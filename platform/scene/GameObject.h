#pragma once
// A named node of a scene tree with components. Objects are owned by their tree: create one with
// GameObject::Create(name, parent) (no parent: a root of the scene being built or the active
// scene) and end it with lp::Destroy. A destroyed object is dead at once (no callbacks, not
// findable, Refs read empty) and freed at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace lp {

class GameObject final : public Object {
 public:
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // The live children in order (a copy: safe to destroy or add children while walking it).
    std::vector<GameObject*> children() const;
    // Visits the live children in order without copying the list; the visitor must not add,
    // remove or reorder children of this object.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& c : children_) {
            if (c->alive()) visit(*c);
        }
    }
    int childCount() const;
    GameObject* child(int index) const;  // among the live children; null when out of range
    // Moves the object under another parent (null: a scene root), at the end of its children.
    // With worldPositionStays the world position is kept, else the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject* root();
    bool IsChildOf(const GameObject* ancestor) const;  // true for the object itself too

    // A live descendant by child path "A/B/C" (names of children, one level each).
    GameObject* Find(std::string_view path) const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // The first live component of one of the engine's roles (cheaper than GetComponent).
    Component* ComponentWithRole(Component::Role role) const {
        for (const auto& c : components_) {
            if (c->role() == role && c->alive()) return c.get();
        }
        return nullptr;
    }
    // The first in tree order (the object itself first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // All in tree order, the object itself first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a copy of another object's component (template instantiation); null for types that
    // cannot be copied.
    Component* AddClone(const Component& original);

    // Kept across scene loads (see DontDestroyOnLoad).
    bool survivor() const;

 private:
    friend class Engine;
    friend class Component;
    friend class SceneManager;
    friend class Transform;
    friend void Destroy(GameObject* object);
    friend void DontDestroyOnLoad(GameObject* object);

    GameObject(std::string name, GameObject* parent);
    void Attach(std::unique_ptr<Component> component);
    void CollectSubtree(std::vector<const GameObject*>& out, bool includeInactive) const;
    bool dead() const { return !alive(); }

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool survivor_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;  // dead ones stay until the end of the frame
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from lp::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* result = component.get();
    if constexpr (std::is_copy_constructible_v<T>) {
        component->cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    Attach(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (!component->alive()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> subtree;
    CollectSubtree(subtree, includeInactive);
    for (const GameObject* object : subtree) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> subtree;
    CollectSubtree(subtree, includeInactive);
    std::vector<T*> result;
    for (const GameObject* object : subtree) {
        for (const auto& component : object->components_) {
            if (!component->alive()) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) result.push_back(found);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace lp
