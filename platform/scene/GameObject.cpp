/*
 * Builds and reshapes the tree of scene objects, in which a parent's child list owns its children
 * and the Engine holds the roots. Destroyed objects stay in those lists until they are freed, so
 * lookups skip dead entries and positions count live siblings. Changes move the SceneVersion
 * counts, which tell cached UI walks and searches to start again. The Engine hears of an activity
 * change when the object's effective state flips, not merely its own flag.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneVersion.h"

namespace lp {

GameObject::GameObject(std::string name, GameObject* parent) : name_(std::move(name)), parent_(parent) {}

GameObject::~GameObject() {
    // Handles must read empty while the children and components below are torn down; the base
    // destructor would clear the flag only after they are gone.
    MarkDead();
    // Children first, then the components (they may still look at their object).
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> created(new GameObject(std::move(name), parent));
    GameObject* result = created.get();
    SceneVersion::Bump();
    SceneVersion::BumpTree();
    if (parent) {
        parent->children_.push_back(std::move(created));
    } else {
        Engine::Current().AddRoot(std::move(created));
    }
    return result;
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    SceneVersion::BumpTree();
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    SceneVersion::BumpTree();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_ || object->dead()) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || dead()) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    // Set before the Engine is called, so activeInHierarchy already gives the new answer during
    // that call.
    activeSelf_ = active;
    SceneVersion::Bump();
    // Under an inactive parent the flag is kept but the effective state stays false, so there is
    // nothing to announce.
    if (!parentActive || !Engine::Exists()) return;
    if (active) {
        Engine::Current().Activate(*this);
    } else {
        Engine::Current().Deactivate(*this);
    }
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> live;
    live.reserve(children_.size());
    for (const auto& c : children_) {
        if (!c->dead()) live.push_back(c.get());
    }
    return live;
}

int GameObject::childCount() const {
    return static_cast<int>(
        std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->dead(); }));
}

GameObject* GameObject::child(int index) const {
    if (index < 0) return nullptr;
    for (const auto& c : children_) {
        if (c->dead()) continue;
        // With live A, dead B and live C, child(1) passes A (index drops to 0), skips B and
        // returns C.
        if (index-- == 0) return c.get();
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // IsChildOf is true for the object itself too, so this refuses any move that would close a
    // loop in the tree.
    if (dead() || parent == parent_ || (parent && (parent->dead() || parent->IsChildOf(this)))) return;
    // Read the world pose and activity before relinking, as both depend on the old ancestors.
    Vector3 world = transform_.position();
    Vector3 worldEuler = transform_.eulerAngles();
    bool wasActive = activeInHierarchy();
    SceneVersion::BumpTree();

    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto found =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // Ownership moves out first; erasing a slot that still held the object would delete it in
        // the middle of this call.
        self = std::move(*found);
        siblings.erase(found);
    } else {
        self = Engine::Current().TakeRoot(this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        Engine::Current().AddRoot(std::move(self));
    }
    // The cache still reflects the old parent, and SetPosition skips MarkMoved when the local
    // value comes out unchanged, so it must be dropped here.
    transform_.MarkMoved();
    if (worldPositionStays) {
        // Position and angles are restored, local scale is not. Under an unrotated, unscaled
        // parent at x 10, an object at world x 12 gets local x 2.
        transform_.SetPosition(world);
        transform_.SetEulerAngles(worldEuler);
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && Engine::Exists()) {
        if (nowActive) {
            Engine::Current().Activate(*this);
        } else {
            Engine::Current().Deactivate(*this);
        }
    }
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    int index = 0;
    for (const auto& c : parent_->children_) {
        if (c.get() == this) return index;
        if (!c->dead()) ++index;
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ || dead()) return;
    auto& siblings = parent_->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    // Count live siblings only, so dead ones awaiting their free do not shift the place.
    auto place = siblings.begin();
    // After A is removed from A, B, C, index 1 stops at C and gives B, A, C. A negative or too
    // large index runs to the end and makes the object last.
    for (int live = 0; place != siblings.end(); ++place) {
        if ((*place)->dead()) continue;
        if (live++ == index) break;
    }
    siblings.insert(place, std::move(self));
    SceneVersion::Bump();
    SceneVersion::BumpTree();
}

void GameObject::SetAsLastSibling() {
    if (!parent_ || dead()) return;
    auto& siblings = parent_->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::rotate(found, found + 1, siblings.end());
    SceneVersion::Bump();
    SceneVersion::BumpTree();
}

GameObject* GameObject::root() {
    GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (object == ancestor) return true;
    }
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty parts, so "A//B" reads as "A/B".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (!c->dead() && c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path, or one of slashes alone, finds nothing rather than the object itself.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

bool GameObject::survivor() const {
    const GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return top->survivor_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The owner and the list entry are in place before OnAttach runs, so the hook can look at its
    // object.
    added.owner_ = this;
    components_.push_back(std::move(component));
    SceneVersion::Bump();
    added.OnAttach();
    if (Engine::Exists()) Engine::Current().NoteNewComponent(added);
}

Component* GameObject::AddClone(const Component& original) {
    if (!original.cloner_) return nullptr;
    std::unique_ptr<Component> copy = original.cloner_(original);
    copy->cloner_ = original.cloner_;
    Component* result = copy.get();
    Attach(std::move(copy));
    return result;
}

void GameObject::CollectSubtree(std::vector<const GameObject*>& out, bool includeInactive) const {
    // Checking the ancestors once is enough: below this point each child needs only its own flag,
    // since its parent already passed.
    if (dead() || (!includeInactive && !activeInHierarchy())) return;
    // Depth-first, pre-order, without recursion limits on deep trees.
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* at = stack.back();
        stack.pop_back();
        out.push_back(at);
        // Pushed in reverse so the first child is popped first: for A, B the stack holds B, A, and
        // A's whole subtree comes out before B.
        for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) {
            const GameObject* c = it->get();
            if (!c->dead() && (includeInactive || c->activeSelf_)) stack.push_back(c);
        }
    }
}

}  // namespace lp
