/*
 * Pins the order in which the engine calls a component's lifecycle methods, by having test
 * components append text to one shared calls vector and comparing it afterwards. Adding a
 * component to an active object runs Awake and OnEnable on the spot, while Start, FixedUpdate and
 * Update wait for frames run by the harness. The tests then disturb this path by deactivating,
 * disabling, destroying or throwing, and check which calls still come. Some clear calls midway so
 * that earlier entries do not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/BuildScope.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameObject;

// Records every lifecycle call as "name:Call".
struct Recorder : lp::Component {
    std::vector<std::string>* calls;
    std::string id;
    Recorder(std::vector<std::string>* c, std::string name) : calls(c), id(std::move(name)) {}
    void Note(const char* what) { calls->push_back(id + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
 protected:
    std::vector<std::string> calls;  // outlives the harness: teardown still calls OnDisable
    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.02, false}};

    // Matches the whole entry, so counting "a:Update" does not pick up "a:FixedUpdate".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(Lifecycle, RunsAwakeEnableStartOnceThenTicks) {
    GameObject::Create("A")->AddComponent<Recorder>(&calls, "a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    game.RunFrames(2);
    // Start comes once, ahead of the first FixedUpdate, and with this harness setup each frame
    // makes one FixedUpdate followed by one Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate",
                                               "a:Update", "a:FixedUpdate", "a:Update"}));
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivationAndGetNoTicks) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    // The child's own flag is on but its parent is off, so even Awake is held back until the
    // parent is activated.
    child->AddComponent<Recorder>(&calls, "c");
    game.RunFrames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    game.RunFrames(1);
    parent->SetActive(false);
    parent->SetActive(true);
    game.RunFrames(1);
    // Switching off and on between the two single frames adds one OnDisable and a second OnEnable,
    // but Awake and Start are not repeated. Two frames give two Updates.
    EXPECT_EQ(Count("c:Awake"), 1);
    EXPECT_EQ(Count("c:Start"), 1);
    EXPECT_EQ(Count("c:OnEnable"), 2);
    EXPECT_EQ(Count("c:OnDisable"), 1);
    EXPECT_EQ(Count("c:Update"), 2);
}

TEST_F(Lifecycle, DisabledComponentGetsNoTicksAndStartWaitsForEnable) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>(&calls, "a");
    // Disabled before any frame has run, so Start is still owed; the first frame after enabling
    // delivers both Start and Update.
    r->SetEnabled(false);
    game.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    r->SetEnabled(true);
    game.RunFrames(1);
    EXPECT_EQ(Count("a:Start"), 1);
    EXPECT_EQ(Count("a:Update"), 1);
}

TEST_F(Lifecycle, StartIsSkippedWhenDestroyedFirst) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&calls, "a");
    lp::Destroy(a);
    game.RunFrames(2);
    // Two frames pass without Start, yet OnDisable still comes before OnDestroy, matching the
    // earlier OnEnable.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

// Destroys its own object from its Update and checks it is still usable until the frame ends.
struct SelfDestroyer : lp::Component {
    std::vector<std::string>* calls;
    explicit SelfDestroyer(std::vector<std::string>* c) : calls(c) {}
    void Update() override {
        lp::Destroy(gameObject());
        calls->push_back("after destroy: " + gameObject()->name());
        lp::Destroy(gameObject());  // twice is harmless
    }
    void OnDestroy() override { calls->push_back("OnDestroy"); }
};

TEST_F(Lifecycle, DestroyFromOwnCallbackIsDeadAtOnceAndFreedAtFrameEnd) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SelfDestroyer>(&calls);
    auto* r = GameObject::Create("Child", a)->AddComponent<Recorder>(&calls, "child");
    lp::Ref<GameObject> ref(a);
    lp::Ref<Recorder> childRef(r);
    calls.clear();
    game.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(lp::FindObject("A"), nullptr);
    EXPECT_EQ(lp::FindObject("Child"), nullptr);
    // Two Destroy calls in one Update still lead to a single OnDestroy, and the child goes with
    // its parent.
    EXPECT_EQ(Count("OnDestroy"), 1);
    EXPECT_EQ(Count("child:OnDestroy"), 1);
    EXPECT_EQ(Count("after destroy: A"), 1);
    calls.clear();
    // Nothing may linger in the engine: later frames add no entries, and the list of roots is
    // empty.
    game.RunFrames(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(game.engine().roots().empty());
}

// Destroys another object in its Update: the other object's later callbacks never run.
struct Killer : lp::Component {
    lp::Ref<GameObject> victim;
    void Update() override { lp::Destroy(victim.get()); }
};

TEST_F(Lifecycle, ObjectDestroyedMidFrameGetsNoMoreTicks) {
    GameObject* killer = GameObject::Create("K");
    GameObject* victim = GameObject::Create("V");
    // The victim's Update comes after the killer's in the update list.
    killer->AddComponent<Killer>()->victim = victim;
    victim->AddComponent<Recorder>(&calls, "v");
    game.RunFrames(1);
    EXPECT_EQ(Count("v:Update"), 0);
    EXPECT_EQ(Count("v:OnDestroy"), 1);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>(&calls, "a");
    game.RunFrames(1);
    lp::Destroy(r);
    // GetComponent stops finding it right after Destroy; the component list is checked after the
    // next frame, once the removal is complete.
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    game.RunFrames(1);
    EXPECT_TRUE(a->components().empty());
    EXPECT_EQ(Count("a:Update"), 1);
}

TEST_F(Lifecycle, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct NeedsField : lp::Component {
        int field = 0;
        // -1 means Awake has not run; 0 would mean it ran before field was set.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    NeedsField* c = nullptr;
    {
        lp::BuildScope scope;
        c = GameObject::Create("A")->AddComponent<NeedsField>();
        c->field = 7;
        EXPECT_EQ(c->seenInAwake, -1);
    }
    // Closing the scope releases the held Awake, which then reads 7.
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndOthersGoOn) {
    struct Thrower : lp::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>(&calls, "a");
    game.RunFrames(2);
    EXPECT_EQ(Count("a:Update"), 2);
    // One log entry per frame: the throwing component is ticked again in the second frame, and the
    // Recorder made after it misses no Update.
    EXPECT_EQ(game.CountLog(lp::LogType::Exception, "boom"), 2);
}

TEST_F(Lifecycle, ComponentsWithoutTicksLeaveTheTickLists) {
    struct Quiet : lp::Component {};
    for (int i = 0; i < 10; ++i) GameObject::Create("Q")->AddComponent<Quiet>();
    GameObject::Create("A")->AddComponent<Recorder>(&calls, "a");
    game.RunFrames(2);
    // Eleven components exist, but the ten Quiet ones override no tick method, so a single entry
    // remains in each list.
    EXPECT_EQ(game.engine().updateListSize(), 1u);
    EXPECT_EQ(game.engine().fixedTickListSize(), 1u);
}

}  // namespace
