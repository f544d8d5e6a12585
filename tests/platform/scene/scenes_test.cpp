/*
 * Covers replacing one scene with another and what lives through it. SetUp registers builder
 * functions by name; a load request is carried out at the end of the frame, when the old objects
 * go and the builder makes the new ones. Objects marked as survivors keep their fields, running
 * routines and tweens, and the keep-first and keep-newest helpers decide which duplicate stays
 * when a scene is loaded again.
 */
#include <gtest/gtest.h>

#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Survivors.h"
#include "platform/time/Awaitables.h"
#include "platform/tween/Tweens.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameObject;

// Counts the Settings components whose Awake saw value still 0. It outlives each test, so SetUp
// resets it.
int awakeBeforeField = 0;

struct Settings : lp::Component {
    int value = 0;
    void Awake() override {
        if (value == 0) ++awakeBeforeField;
    }
};

struct Counter : lp::Component {
    int ticks = 0;
    lp::Routine Count() {
        while (true) {
            co_await lp::WaitForSeconds(1);
            ++ticks;
        }
    }
    void Start() override { StartRoutine(Count()); }
};

struct FirstWins : lp::Component {
    int id = 0;
    void Awake() override { lp::KeepFirstCopy(this); }
};

struct NewestWins : lp::Component {
    int id = 0;
    void Awake() override { lp::KeepNewestCopy(this); }
};

// Never reset, so each load hands out new ids and an id tells which load made the component.
int nextId = 0;

class Scenes : public ::testing::Test {
 protected:
    void SetUp() override {
        awakeBeforeField = 0;
        lp::SceneManager::Register("One", [] {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<Settings>()->value = 3;
            GameObject::Create("Counter", root)->AddComponent<Counter>();
            GameObject::Create("First")->AddComponent<FirstWins>()->id = ++nextId;
            GameObject::Create("Newest")->AddComponent<NewestWins>()->id = ++nextId;
        });
        lp::SceneManager::Register("Two", [] { GameObject::Create("Other"); });
    }

    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.1, false}};
};

TEST_F(Scenes, LoadTakesEffectAtFrameEndAndReplacesTheScene) {
    lp::SceneManager::LoadScene("One");
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(lp::FindObject("Root"), nullptr);
    game.RunFrames(1);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "One");
    EXPECT_NE(lp::FindObject("Root"), nullptr);
    EXPECT_EQ(awakeBeforeField, 0);  // the builder sets fields before Awake
    lp::Ref<Counter> counter = lp::FindObject("Counter")->GetComponent<Counter>();
    game.Run(2.0);
    // Two seconds with a one-second wait per tick give 2 ticks.
    EXPECT_EQ(counter->ticks, 2);

    game.LoadScene("Two");
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "Two");
    EXPECT_FALSE(counter);
    EXPECT_EQ(lp::FindObject("Root"), nullptr);
    EXPECT_NE(lp::FindObject("Other"), nullptr);
    game.Run(2.0);  // the old scene's routines are gone with it
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    game.LoadScene("One");
    game.LoadScene("Nowhere");
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "One");
    EXPECT_EQ(game.CountLog(lp::LogType::Error, "Nowhere"), 1);
}

TEST_F(Scenes, SurvivorsKeepStateRoutinesAndTweens) {
    game.LoadScene("One");
    GameObject* root = lp::FindObject("Root");
    lp::DontDestroyOnLoad(root);
    lp::Ref<Counter> counter = root->Find("Counter")->GetComponent<Counter>();
    float scale = 1;
    lp::Tweens::Scale(root, 3.0f, 4.0f).OnUpdate([&] { scale = root->transform().localScale().x; });
    game.Run(1.0);
    game.LoadScene("Two");
    game.LoadScene("Two");
    ASSERT_TRUE(counter);
    EXPECT_TRUE(root->survivor());
    game.Run(3.0);
    // The routine ran 1 second before the two loads and 3 seconds after them, so 4 ticks show it
    // was neither stopped nor restarted. The four-second tween ends at its target of 3 in the same
    // time.
    EXPECT_EQ(counter->ticks, 4);
    EXPECT_FLOAT_EQ(scale, 3.0f);
}

TEST_F(Scenes, SingletonHelpersKeepFirstOrNewestCopy) {
    game.LoadScene("One");
    int firstId = lp::SurvivorInstance<FirstWins>()->id;
    int newestId = lp::SurvivorInstance<NewestWins>()->id;
    game.LoadScene("One");
    game.LoadScene("One");
    EXPECT_EQ(lp::SurvivorInstance<FirstWins>()->id, firstId);
    // Each load makes one more copy of both components; one survives per type, the oldest for
    // FirstWins and the latest for NewestWins.
    EXPECT_NE(lp::SurvivorInstance<NewestWins>()->id, newestId);
    EXPECT_EQ(lp::FindObjectsOfType<FirstWins>().size(), 1u);
    EXPECT_EQ(lp::FindObjectsOfType<NewestWins>().size(), 1u);
}

}  // namespace
