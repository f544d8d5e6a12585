#pragma once
// Runs the frames of the one game world: owns the loaded objects, the tick lists, the routine
// scheduler, the tweens and the UI input, and steps them in a fixed order each frame:
//   posted calls and input, fixed ticks (0.02 s unless set, as many as needed), frame ticks, routines and
//   delayed calls, tweens, then end-of-frame destroys and the scene load. The front end renders
//   after Frame returns. One engine exists at a time; the free functions (Find, Destroy, Time,
//   SceneManager, the awaitables) act on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/BuildScope.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Vector2.h"
#include "platform/time/Scheduler.h"

namespace lp {

class EventSystem;
class TweenRunner;

class Engine {
 public:
    struct Options {
        // Window size in pixels; the canvases scale their reference resolution to it.
        Vector2 screenSize{1080, 1920};
        // Play time between fixed ticks. The game's tick work holds at any step up to a
        // second (its timers add the tick's delta or compare play time); long headless runs
        // take steps that binary fractions hold exactly, such as 0.25, so play time never drifts.
        double fixedStep = 0.02;
    };

    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One frame of `realDelta` seconds of wall time.
    void Frame(double realDelta);
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    // A number no other engine of this process has had: a later engine can take the address of
    // one destroyed, so a once-per-engine guard keys on this.
    std::uint64_t serial() const { return serial_; }

    Vector2 screenSize() const { return options_.screenSize; }
    void SetScreenSize(Vector2 size);

    Scheduler& scheduler() { return scheduler_; }
    EventSystem& input() { return *input_; }
    TweenRunner& tweens() { return *tweens_; }

    // The live roots: the active scene's, then the survivors'.
    std::vector<GameObject*> roots() const;
    // Visits live objects in tree order until the visitor returns false.
    void ForEachLoadedObject(const std::function<bool(GameObject&)>& visit) const;

    // Fired when the application is paused or resumed, and for the device keys.
    Event<bool> applicationPause;
    Event<> backKey;
    Event<> homeKey;
    Event<> menuKey;

    // Counts for tests and benchmarks.
    std::size_t fixedTickListSize() const { return fixed_.size(); }
    std::size_t updateListSize() const { return update_.size(); }

 private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend class BuildScope;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    void NoteNewComponent(Component& component);
    void Activate(GameObject& object);    // became active in hierarchy
    void Deactivate(GameObject& object);  // stopped being active in hierarchy
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Listen(Component& component);
    void Unlisten(Component& component);
    void UnlistFixed(Component& component);
    void UnlistUpdate(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void KillObject(GameObject& object);
    void KillComponent(Component& component);
    void FreeDead();
    void LoadPendingScene();
    void FinishBuild();

    Options options_;
    std::uint64_t serial_;
    bool paused_ = false;
    double fixedAccumulator_ = 0;
    Scheduler scheduler_;
    std::unique_ptr<EventSystem> input_;
    std::unique_ptr<TweenRunner> tweens_;

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> survivorRoots_;
    std::vector<Component*> fixed_;
    std::vector<Component*> update_;
    std::vector<Component*> starts_;
    std::vector<GameObject*> deadObjects_;
    std::vector<Component*> deadComponents_;
    bool listsHaveHoles_ = false;

    int buildDepth_ = 0;
    std::vector<Component*> built_;  // components added inside the current build scope, in order

    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    Event<const std::string&> sceneLoaded_;
};

}  // namespace lp
