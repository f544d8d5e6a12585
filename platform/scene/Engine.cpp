/*
 * Drives component lifecycles and the end-of-frame clean-up. Enabling a component puts it on the
 * tick lists and queues its Start; disabling or killing it leaves a null hole there, which
 * FreeDead closes once no tick loop is running. Death has two stages: KillObject and KillComponent
 * run the last callbacks and mark things dead, and FreeDead later releases the memory. A callback
 * may disable, destroy or create things, so flags are set before it runs and state is checked
 * again afterwards.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <exception>

#include "platform/scene/SceneVersion.h"
#include "platform/services/Log.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"

namespace lp {

namespace {
Engine* current = nullptr;
std::uint64_t engineSerials = 0;

// Play time is compared with this slack, so 50 frames of 0.02 s reach 1 s.
constexpr double kTimeSlack = 1e-9;

// A throwing callback is logged and the frame goes on.
template <class Call>
void Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(std::string(what) + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string(what) + ": unknown exception");
    }
}

// Closes the holes in place, keeping the order, and rewrites each slot to match: [A, null, B]
// becomes [A, B] and B's slot goes from 2 to 1.
void RemoveNulls(std::vector<Component*>& list, std::int32_t Component::*slot) {
    std::size_t kept = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*slot = static_cast<std::int32_t>(kept);
        list[kept++] = c;
    }
    list.resize(kept);
}
}  // namespace

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : options_(options),
      serial_(++engineSerials),
      input_(std::make_unique<EventSystem>()),
      tweens_(std::make_unique<TweenRunner>()) {
    if (current) Log::Error("a second engine was created; the first is replaced");
    current = this;
    SceneVersion::Bump();
    SceneVersion::BumpTree();
    Time::Reset();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(options_.fixedStep > 0 && options_.fixedStep <= 1)) {
        Log::Error("a fixed step outside (0, 1] s was asked for; the ticks keep 0.02 s");
        options_.fixedStep = Options{}.fixedStep;
    }
    Time::fixedDelta_ = static_cast<float>(options_.fixedStep);
    MainThread::Clear();
}

Engine::~Engine() {
    // Everything ends as in a scene unload, survivors included, then the process routines.
    for (auto* roots : {&sceneRoots_, &survivorRoots_}) {
        // Callbacks run by KillObject may change the root list, so the loop walks a copy of the
        // pointers.
        std::vector<GameObject*> live;
        for (auto& r : *roots) live.push_back(r.get());
        for (GameObject* r : live) {
            if (r->alive()) KillObject(*r);
        }
    }
    tweens_->KillAll();
    scheduler_.StopAll(RoutineState::Owner::Process);
    scheduler_.StopAll(RoutineState::Owner::Spawned);
    sceneRoots_.clear();
    survivorRoots_.clear();
    MainThread::Clear();
    // Cleared this late so that the OnDestroy callbacks above can still reach the engine. An
    // engine that has been replaced leaves its successor in place.
    if (current == this) current = nullptr;
    SceneVersion::Bump();
}

Engine& Engine::Current() {
    if (!current) {
        Log::Assert(false, "no engine is running");
        std::terminate();
    }
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    applicationPause.Invoke(paused);
}

void Engine::Frame(double realDelta) {
    // After a long stall play time falls behind wall time instead of causing a burst of fixed
    // ticks.
    realDelta = std::clamp(realDelta, 0.0, Time::kMaxDelta);
    double scale = std::max(0.0f, Time::timeScale);
    // A pause zeroes the play delta but does not skip the frame: posted calls, input, Starts and
    // Update still run.
    double delta = paused_ ? 0.0 : realDelta * scale;
    Time::unscaledDelta_ = static_cast<float>(realDelta);
    Time::unscaledTime_ += realDelta;
    Time::delta_ = static_cast<float>(delta);
    ++Time::frameCount_;

    MainThread::RunPosted();
    input_->Dispatch();

    double frameTime = Time::time_ + delta;
    const double step = options_.fixedStep;
    // The remainder carries over to later frames. With a step of 0.02, fixed time 0.10 and frame
    // time 0.15, ticks run for 0.12 and 0.14, and 0.01 is left.
    while (Time::fixedTime_ + step <= frameTime + kTimeSlack) {
        RunStarts();
        Time::fixedTime_ += step;
        Time::inFixed_ = true;
        // The size is taken once: a component enabled during this pass is appended past n and
        // waits for the next one, by which time RunStarts has handled its Start. Those disabled
        // meanwhile read as null.
        for (std::size_t i = 0, n = fixed_.size(); i < n; ++i) {
            if (Component* c = fixed_[i]) Guarded("FixedUpdate", [c] { c->FixedUpdate(); });
        }
        scheduler_.RunFixed();
        Time::inFixed_ = false;
    }
    // Set after the fixed ticks, which therefore still see the previous frame's play time here.
    Time::time_ = frameTime;

    RunStarts();
    for (std::size_t i = 0, n = update_.size(); i < n; ++i) {
        if (Component* c = update_[i]) Guarded("Update", [c] { c->Update(); });
    }
    scheduler_.RunFrame(Time::time_, Time::frameCount_);
    tweens_->Update(static_cast<float>(delta));

    // Freeing waits until the callbacks have returned, so a component destroyed in its own Update
    // keeps valid memory until that call ends.
    FreeDead();
    LoadPendingScene();
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> result;
    for (auto* roots : {&sceneRoots_, &survivorRoots_}) {
        for (auto& r : *roots) {
            if (r->alive()) result.push_back(r.get());
        }
    }
    return result;
}

void Engine::ForEachLoadedObject(const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (GameObject* r : roots()) {
        stack.push_back(r);
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            if (!visit(*at)) return;
            // Children are pushed last to first so that the stack yields the first child, and its
            // whole subtree, before the second.
            for (auto it = at->children_.rbegin(); it != at->children_.rend(); ++it) {
                if ((*it)->alive()) stack.push_back(it->get());
            }
        }
    }
}

void Engine::SetScreenSize(Vector2 size) {
    if (options_.screenSize == size) return;
    options_.screenSize = size;
    SceneVersion::Bump();
}

void Engine::AddRoot(std::unique_ptr<GameObject> root) {
    SceneVersion::Bump();
    SceneVersion::BumpTree();
    root->parent_ = nullptr;
    auto& list = root->survivor_ ? survivorRoots_ : sceneRoots_;
    list.push_back(std::move(root));
}

std::unique_ptr<GameObject> Engine::TakeRoot(GameObject* root) {
    SceneVersion::Bump();
    SceneVersion::BumpTree();
    for (auto* roots : {&sceneRoots_, &survivorRoots_}) {
        auto found =
            std::find_if(roots->begin(), roots->end(), [root](const auto& r) { return r.get() == root; });
        if (found != roots->end()) {
            std::unique_ptr<GameObject> taken = std::move(*found);
            roots->erase(found);
            return taken;
        }
    }
    return nullptr;
}

void Engine::NoteNewComponent(Component& component) {
    if (buildDepth_ > 0) {
        component.pendingBuild_ = true;
        built_.push_back(&component);
        return;
    }
    // On an inactive object Awake is left to Activate.
    if (!component.owner_->activeInHierarchy()) return;
    component.awoken_ = true;
    Guarded("Awake", [&] { component.Awake(); });
    // Awake may have destroyed, disabled or deactivated its host. It may also have switched the
    // component off and on again, which already ran OnEnable because awoken_ was set first;
    // enabledCalled_ prevents a second call.
    if (component.alive() && component.enabled_ && component.owner_->activeInHierarchy() &&
        !component.enabledCalled_) {
        EnableComponent(component);
    }
}

void Engine::FinishBuild() {
    // Emptied before any callback, because an Awake may open a build scope of its own that fills
    // built_ and finishes it.
    auto built = std::move(built_);
    built_.clear();
    // All flags are cleared before the first Awake, so if that Awake activates another built
    // object, Activate does not skip its components. The loop below then passes over those already
    // awoken.
    for (Component* c : built) c->pendingBuild_ = false;
    for (Component* c : built) {
        if (!c->alive() || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
        c->awoken_ = true;
        Guarded("Awake", [c] { c->Awake(); });
        if (c->alive() && c->enabled_ && c->owner_->activeInHierarchy() && !c->enabledCalled_)
            EnableComponent(*c);
    }
}

void Engine::Activate(GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // Indexed with the size read each time, since callbacks may add components and move the
    // vector's storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->alive() || c->pendingBuild_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Guarded("Awake", [c] { c->Awake(); });
        }
        if (c->alive() && c->enabled_ && !c->enabledCalled_ && object.activeInHierarchy())
            EnableComponent(*c);
        // A callback has switched the object off, so the remaining components and children must
        // not be woken.
        if (!object.activeInHierarchy()) return;
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject* child = object.children_[i].get();
        if (child->alive() && child->activeSelf_) Activate(*child);
        if (!object.activeInHierarchy()) return;
    }
}

void Engine::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->enabledCalled_ && !c->pendingBuild_) DisableComponent(*c);
        // As in the engine this mirrors, an object that goes inactive ends its routines.
        c->StopAllRoutines();
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject* child = object.children_[i].get();
        // A child that is itself switched off was already inactive, so its subtree needs no calls.
        if (child->activeSelf_) Deactivate(*child);
    }
}

void Engine::EnableComponent(Component& component) {
    component.enabledCalled_ = true;
    Guarded("OnEnable", [&] { component.OnEnable(); });
    // OnEnable may have disabled or destroyed its own component; listing it now would give it
    // ticks while off.
    if (!component.alive() || !component.enabledCalled_) return;
    Listen(component);
    if (!component.started_) QueueStart(component);
}

void Engine::DisableComponent(Component& component) {
    // Cleared before the callback, so a nested disable from OnDisable does not run it twice.
    component.enabledCalled_ = false;
    Unlisten(component);
    Guarded("OnDisable", [&] { component.OnDisable(); });
}

void Engine::Listen(Component& component) {
    if (!component.enabledCalled_ || !component.alive()) return;
    // The slot check keeps a component from being listed twice.
    if (!component.noFixedUpdate_ && component.fixedSlot_ < 0) {
        component.fixedSlot_ = static_cast<std::int32_t>(fixed_.size());
        fixed_.push_back(&component);
    }
    if (!component.noUpdate_ && component.updateSlot_ < 0) {
        component.updateSlot_ = static_cast<std::int32_t>(update_.size());
        update_.push_back(&component);
    }
}

void Engine::Unlisten(Component& component) {
    UnlistFixed(component);
    UnlistUpdate(component);
}

void Engine::UnlistFixed(Component& component) {
    if (component.fixedSlot_ < 0) return;
    // A hole is left instead of erasing, so other components' slots stay right and a tick loop in
    // progress skips nobody.
    fixed_[static_cast<std::size_t>(component.fixedSlot_)] = nullptr;
    component.fixedSlot_ = -1;
    listsHaveHoles_ = true;
}

void Engine::UnlistUpdate(Component& component) {
    if (component.updateSlot_ < 0) return;
    update_[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
    component.updateSlot_ = -1;
    listsHaveHoles_ = true;
}

void Engine::QueueStart(Component& component) {
    if (component.startQueued_ || component.started_) return;
    component.startQueued_ = true;
    starts_.push_back(&component);
}

void Engine::RunStarts() {
    // Starts may queue more starts (objects created in Start); run them in the same pass.
    for (std::size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i];
        c->startQueued_ = false;
        // A component disabled before its Start drops out of the queue here; with startQueued_
        // cleared, enabling it again queues it anew.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("Start", [c] { c->Start(); });
    }
    starts_.clear();
}

void Engine::KillObject(GameObject& object) {
    SceneVersion::Bump();
    SceneVersion::BumpTree();
    std::vector<const GameObject*> subtree;
    object.CollectSubtree(subtree, true);
    bool wasActive = object.activeInHierarchy();
    // The whole subtree is marked before any callback, so none of them finds part of it still
    // alive.
    for (const GameObject* o : subtree) const_cast<GameObject*>(o)->MarkDead();
    if (wasActive) {
        for (const GameObject* o : subtree) {
            for (auto& c : o->components_) {
                if (c->enabledCalled_) DisableComponent(*c);
            }
        }
    }
    // A second pass, so that in an active subtree the OnDisable calls come before the OnDestroy
    // calls.
    for (const GameObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c->alive()) KillComponent(*c);
        }
    }
}

void Engine::KillComponent(Component& component) {
    SceneVersion::Bump();
    if (component.enabledCalled_) DisableComponent(component);
    Unlisten(component);
    // A component that never awoke gets no OnDestroy.
    if (component.awoken_ && !component.destroyed_) {
        component.destroyed_ = true;
        Guarded("OnDestroy", [&] { component.OnDestroy(); });
    }
    // Comes after OnDestroy so that routines started there end too.
    component.StopAllRoutines();
    component.MarkDead();
}

void Engine::FreeDead() {
    // Dead entries leave the start queue before their memory goes, or RunStarts would read freed
    // components.
    std::erase_if(starts_, [](Component* c) {
        if (c->alive()) return false;
        c->startQueued_ = false;
        return true;
    });
    auto components = std::move(deadComponents_);
    deadComponents_.clear();
    // Components go before objects because finding the list to erase from goes through the owner.
    for (Component* c : components) {
        auto& list = c->owner_->components_;
        std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
    }
    auto objects = std::move(deadObjects_);
    deadObjects_.clear();
    for (GameObject* o : objects) {
        if (GameObject* up = o->parent_) {
            std::erase_if(up->children_, [o](const auto& owned) { return owned.get() == o; });
        } else {
            TakeRoot(o).reset();
        }
    }
    if (listsHaveHoles_) {
        RemoveNulls(fixed_, &Component::fixedSlot_);
        RemoveNulls(update_, &Component::updateSlot_);
        listsHaveHoles_ = false;
    }
}

void Engine::LoadPendingScene() {
    // A scene built here may ask for another load; that one waits for the next frame's end.
    if (pendingScene_.empty()) return;
    // Taken out before the builder runs, so a load requested during the build is kept and not
    // overwritten.
    std::string name = std::exchange(pendingScene_, {});
    auto builder = scenes_.find(name);
    // An unregistered name drops the request and leaves the current scene loaded.
    if (builder == scenes_.end()) return;

    std::vector<GameObject*> old;
    for (auto& r : sceneRoots_) old.push_back(r.get());
    for (GameObject* r : old) {
        if (r->alive() && !r->survivor_) {
            KillObject(*r);
            // KillObject frees nothing itself; queued here, the old roots are released by the
            // FreeDead below, before the new scene is built.
            deadObjects_.push_back(r);
        }
    }
    FreeDead();

    activeScene_ = name;
    {
        BuildScope scope;
        Guarded("scene builder", [&] { builder->second(); });
    }
    // The scope has ended, so Awake and OnEnable have run; Starts follow, and the listeners are
    // told last, once the scene has started.
    RunStarts();
    Guarded("sceneLoaded listener", [&] { sceneLoaded_.Invoke(activeScene_); });
    FreeDead();
}

}  // namespace lp
