/*
 * Ends, copies and finds objects across the loaded scenes. Destroy kills its target at once and
 * queues it to be freed later, so code still running on it keeps valid memory. Instantiate copies
 * a subtree top down while a CloneContext pairs originals with copies, then settles references at
 * the end. The searches walk the Engine's loaded objects and consider those active in the
 * hierarchy.
 */
#include "platform/scene/Objects.h"

#include "platform/scene/BuildScope.h"
#include "platform/scene/CloneContext.h"
#include "platform/services/Log.h"

namespace lp {

void Destroy(GameObject* object) {
    // The alive check keeps a second Destroy from queuing the same pointer twice.
    if (!object || !object->alive() || !Engine::Exists()) return;
    Engine& engine = Engine::Current();
    engine.KillObject(*object);
    engine.deadObjects_.push_back(object);
}

void Destroy(Component* component) {
    if (!component || !component->alive() || !Engine::Exists()) return;
    Engine& engine = Engine::Current();
    engine.KillComponent(*component);
    engine.deadComponents_.push_back(component);
}

namespace {
GameObject* CloneInto(const GameObject& original, GameObject* parent, CloneContext& context) {
    GameObject* copy = GameObject::Create(original.name(), parent);
    context.Map(&original, copy);
    copy->SetTag(original.tag());
    // Set while the copy has no components or children, so they arrive under the final flag.
    copy->SetActive(original.activeSelf());
    copy->transform().CopyLocalFrom(original.transform());
    for (const auto& component : original.components()) {
        if (!component->alive()) continue;
        Component* cloned = copy->AddClone(*component);
        if (cloned) {
            context.Map(component.get(), cloned);
        } else {
            Log::Warning("Instantiate: a component of \"" + original.name() +
                         "\" cannot be copied and is left out");
        }
    }
    for (GameObject* child : original.children()) CloneInto(*child, copy, context);
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the template is missing or destroyed");
        return nullptr;
    }
    BuildScope scope;
    CloneContext context;
    GameObject* copy = CloneInto(*original, parent, context);
    // Runs after the whole subtree is copied, because a Ref in an early component may point to an
    // object copied later.
    context.Finish();
    return copy;
}

namespace {
template <class Match>
GameObject* FindFirstActive(Match&& match) {
    GameObject* found = nullptr;
    Engine::Current().ForEachLoadedObject([&](GameObject& object) {
        if (object.activeInHierarchy() && match(object)) found = &object;
        // True while nothing is found, false to end the walk at the first match.
        return found == nullptr;
    });
    return found;
}
}  // namespace

GameObject* FindObject(std::string_view name) {
    return FindFirstActive([name](const GameObject& o) { return o.name() == name; });
}

GameObject* FindWithTag(std::string_view tag) {
    return FindFirstActive([tag](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine::Current().ForEachLoadedObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.tag() == tag) found.push_back(&object);
        return true;
    });
    return found;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->alive()) return;
    GameObject* root = object->root();
    if (root != object)
        Log::Warning("DontDestroyOnLoad: \"" + object->name() + "\" is not a root; its root survives");
    if (root->survivor_) return;
    Engine& engine = Engine::Current();
    // The root is taken out while its flag is still false and put back once it is true; taken owns
    // it in between.
    std::unique_ptr<GameObject> taken = engine.TakeRoot(root);
    root->survivor_ = true;
    if (taken) engine.AddRoot(std::move(taken));
}

}  // namespace lp
