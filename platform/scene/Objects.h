#pragma once
// Scene-wide operations on objects: destroy, instantiate a template, find by name or tag, and
// keep an object across scene loads.

#include <string_view>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace lp {

// Dead at once (OnDisable and OnDestroy run now, nothing after), freed at the end of the frame.
// Safe from the object's own callbacks; null and already destroyed objects are ignored.
void Destroy(GameObject* object);
// Removes one component the same way.
void Destroy(Component* component);

// Copies a template's subtree under `parent` (null: a scene root). The copy keeps the names,
// tags, active flags, local layout and the copyable components' fields; Refs inside it that
// point into the template point at the matching copies. Awake and OnEnable then run on the copy.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);

// The first active object with that name among all loaded objects (tree order, scene roots first,
// then survivors).
GameObject* FindObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindObjectsWithTag(std::string_view tag);

// Keeps the object's root (and so the object) across scene loads, with its routines and tweens.
void DontDestroyOnLoad(GameObject* object);

// The first live, active-and-enabled component of a type among all loaded objects.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachLoadedObject([&](GameObject& object) {
        if (!found && object.activeInHierarchy()) {
            if (T* c = object.GetComponent<T>(); c && c->enabled()) found = c;
        }
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    Engine::Current().ForEachLoadedObject([&](GameObject& object) {
        if (object.activeInHierarchy()) {
            if (T* c = object.GetComponent<T>(); c && c->enabled()) found.push_back(c);
        }
        return true;
    });
    return found;
}

}  // namespace lp
