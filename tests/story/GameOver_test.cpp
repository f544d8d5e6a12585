// The life-end check's decision, its timing and cover, and the father's second chance: what
// accepting restores and how starting again waits for the account wipe.

#include <string>

#include "core/GetPlayerDataFromServer.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerAssetManagement.h"
#include "story/CheckMoveSceneGameOver.h"
#include "story/DialogueWithTheFather_5.h"
#include "story/StoryUi.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// Runs the life-end check in a scene that holds nothing else but its cover, then the father's two
// scenes, loaded directly and driven by taps. Money, health and the loaded flag sit on the shared
// PlayerAssetManagement and the other switches in PlayerPrefsSafe, so each test sets them before
// the game time in which the check should see them. The set-up leaves both gates of the check
// open: EntryAccount is 1 and the assets count as loaded.
class GameOverTest : public StoryTest {
 protected:
    void SetUp() override {
        StoryTest::SetUp();
        // A scene that carries only the check and its cover.
        lp::SceneManager::Register("CheckScene", [] {
            // The cover is made before the check because the check is handed its pointer. The
            // tests find it again by the name LoadingCanvas.
            lp::GameObject* cover = storyui::Canvas("LoadingCanvas");
            lp::GameObject::Create("Check")->AddComponent<CheckMoveSceneGameOver>()->_loadingCanvas = cover;
        });
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        assets().IsInitPlayerData = true;
    }
    static PlayerAssetManagement& assets() { return PlayerAssetManagement::Instance(); }
    void Alive(int money, double health) {
        assets().PlayerMoney = money;
        assets().PlayerHealth = health;
    }
};

// A guest who still has the second chance goes to the father: scene 5 for lost money, scene 6 for
// lost health. A login or a used chance leads to ReincarnationScene_4 whatever the cause.
TEST_F(GameOverTest, TheCheckChoosesTheEndOfLife) {
    // Zero already counts as lost, and below zero too. Money is looked at before health, so 0
    // money with 0 health gives scene 5, while 1 money with 0.01 health lives on.
    const struct {
        bool loggedIn;
        bool chanceUsed;
        int money;
        double health;
        const char* scene;
    } rows[] = {
        {false, false, 0, 50, "DialogueWithTheFather_5"},
        {false, false, -3, 50, "DialogueWithTheFather_5"},
        {false, false, 100, 0, "DialogueWithTheFather_6"},
        {false, false, 0, 0, "DialogueWithTheFather_5"},
        {false, false, 1, 0.01, "CheckScene"},
        {false, true, 0, 50, "ReincarnationScene_4"},
        {false, true, 5, -1, "ReincarnationScene_4"},
        {false, true, 1, 1, "CheckScene"},
        {true, false, 0, 50, "ReincarnationScene_4"},
        {true, false, 10, 0, "ReincarnationScene_4"},
        {true, true, 5, 5, "CheckScene"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.loggedIn << row.chanceUsed << " " << row.money << " " << row.health);
        PlayerPrefsSafe::SetInt("PlayerLoginToAccount", row.loggedIn ? 1 : 0);
        // A logged-in player is checked only once the account data is marked as bound. Without
        // this call the login rows would stay in CheckScene.
        GetPlayerDataFromServer().AssetsData(row.loggedIn);
        PlayerPrefsSafe::SetInt("EndGamePlayerSecondChance", row.chanceUsed ? 1 : 0);
        Alive(row.money, row.health);
        game().LoadScene("CheckScene");
        // IsDead is static and the row before may have left it true, so loading the scene has to
        // clear it.
        EXPECT_FALSE(CheckMoveSceneGameOver::IsDead);
        game().Run(0.5);
        EXPECT_EQ(Scene(), row.scene);
        EXPECT_EQ(CheckMoveSceneGameOver::IsDead, std::string(row.scene) != "CheckScene");
    }
}

// A home scene left running for a week still checks once a second: its clock of ticks counts on.
TEST_F(GameOverTest, AfterAWeekOfPlayTheCheckStillRuns) {
    Alive(10, 10);
    game().LoadScene("CheckScene");
    auto* check = lp::FindObject("Check")->GetComponent<CheckMoveSceneGameOver>();
    // The clock is moved on by 604800 seconds instead of being played through. A 32-bit float of
    // that size moves in steps of 0.0625 s, so a clock kept that way would lose the time of a
    // short frame.
    check->_currentTime = check->_timeCalc = 7 * 24 * 60 * 60;
    // Money drops only after the jump, so the scene can change only if a check still runs on the
    // late clock.
    Alive(0, 10);
    game().Run(1.5);
    EXPECT_EQ(Scene(), "DialogueWithTheFather_5");
}

// Each gate is closed in turn around a hero with 0 money and 0 health, who would be sent to the
// father at the first check if either gate failed to hold.
TEST_F(GameOverTest, NothingHappensBeforeTheAssetsAreLoadedAndTheCoverWaits) {
    Alive(0, 0);
    assets().IsInitPlayerData = false;
    game().LoadScene("CheckScene");
    game().Run(3);
    EXPECT_EQ(Scene(), "CheckScene");
    EXPECT_TRUE(game().IsActive("LoadingCanvas")) << "the cover stays until the first check";

    PlayerPrefsSafe::SetInt("EntryAccount", 0);
    assets().IsInitPlayerData = true;
    game().Run(3);
    EXPECT_EQ(Scene(), "CheckScene") << "the boot scene has not run";

    PlayerPrefsSafe::SetInt("EntryAccount", 1);
    // The hero is revived before time runs on, because both gates are open now and 0 money would
    // end the life at the first check.
    Alive(10, 10);
    game().Run(1.1);
    EXPECT_FALSE(game().IsActive("LoadingCanvas"));
    // Money spent between two checks is seen within a second.
    Alive(0, 10);
    // Slightly more than the one-second period, so one further check is sure to fall inside it.
    game().Run(1.05);
    EXPECT_EQ(Scene(), "DialogueWithTheFather_5");
}

// After a login the wiped assets read 0 until the account is bound; a failed binding leaves the
// home under its cover instead of ending the account's life.
TEST_F(GameOverTest, ALoginWaitsForTheAccountBeforeAnyCheck) {
    PlayerPrefsSafe::SetInt("PlayerLoginToAccount", 1);
    // The login stands but its data is not bound yet, which is the state that must hold the check
    // back.
    GetPlayerDataFromServer().AssetsData(false);
    Alive(0, 0);
    game().LoadScene("CheckScene");
    game().Run(5);
    EXPECT_EQ(Scene(), "CheckScene");
    EXPECT_TRUE(game().IsActive("LoadingCanvas"));

    GetPlayerDataFromServer().AssetsData(true);
    // The real assets are in place before any time passes, otherwise the first check after the
    // binding would read the wiped zeros.
    Alive(500, 80);
    game().Run(1.1);
    EXPECT_EQ(Scene(), "CheckScene");
    EXPECT_FALSE(game().IsActive("LoadingCanvas"));
    Alive(0, 80);
    game().Run(1.05);
    // The second chance was not used here, yet the login alone rules out the father's scenes.
    EXPECT_EQ(Scene(), "ReincarnationScene_4");
}

// Accepting lifts money to at least 10000 and does not add to it: 9999 becomes 10000 while 50000
// stays as it is. Health goes to 100 in both scenes.
TEST_F(GameOverTest, AcceptingRestoresTheHeroOnce) {
    const struct {
        const char* scene;
        int money;
        double health;
        int moneyAfter;
    } rows[] = {
        {"DialogueWithTheFather_5", 0, 30, 10000},
        {"DialogueWithTheFather_6", 50000, 0, 50000},
        {"DialogueWithTheFather_6", 5000, 0, 10000},
        {"DialogueWithTheFather_6", 9999, 0, 10000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.money);
        // Accepting in the row before set this to 1, so it is put back for the next hero.
        PlayerPrefsSafe::SetInt("EndGamePlayerSecondChance", 0);
        // Any value other than HomeScene will do, so that the last check proves accepting wrote
        // the resume point.
        PlayerPrefsSafe::SetString("DefaultScene", "CharacterThoughtsScene_1");
        Alive(row.money, row.health);
        game().LoadScene(row.scene);
        EXPECT_EQ(visits.front().first, std::string(row.scene) == "DialogueWithTheFather_5"
                                            ? "scene_training_first_bankruptcy"
                                            : "scene_training_first_death");
        visits.clear();
        EXPECT_FALSE(game().Tap("Canvas/ButtonsBlock/AcceptButton")) << "hidden until revealed";
        game().Run(1.4);
        ASSERT_TRUE(game().Tap("Canvas/ButtonsBlock/AcceptButton"));
        EXPECT_EQ(Scene(), "MainScene");
        EXPECT_EQ(assets().PlayerMoney, row.moneyAfter);
        EXPECT_DOUBLE_EQ(assets().PlayerHealth, 100);
        EXPECT_EQ(PlayerPrefsSafe::GetInt("EndGamePlayerSecondChance"), 1);
        EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
    }
}

TEST_F(GameOverTest, TheSecondChanceScenesWriteNoResumePoint) {
    PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
    Alive(0, 10);
    for (const char* scene : {"DialogueWithTheFather_5", "DialogueWithTheFather_6"}) {
        game().LoadScene(scene);
        game().Run(4);
        EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
        EXPECT_TRUE(clientside.empty());
    }
}

TEST_F(GameOverTest, StartingAgainWaitsForTheWipeAndIgnoresMoreTaps) {
    PlayerPrefsSafe::SetString("PlayerUID", "uid-7");
    PlayerPrefsSafe::SetString("Language", "pt");
    GetPlayerDataFromServer().AssetsData(true);
    // Holding the answer keeps the wipe unfinished, so the test can look at the scene while it is
    // still waiting.
    transport().Hold("setUser");
    Alive(0, 10);
    game().LoadScene("DialogueWithTheFather_5");
    game().Run(1.4);
    ASSERT_TRUE(game().Tap("Canvas/ButtonsBlock/StartAgainButton"));
    // The results of these two taps are not checked. What counts is that one setUser goes out and
    // that the second chance stays unused.
    game().Tap("Canvas/ButtonsBlock/StartAgainButton");
    game().Tap("Canvas/ButtonsBlock/AcceptButton");
    game().Run(0.5);
    EXPECT_EQ(Scene(), "DialogueWithTheFather_5") << "the wipe is still running";
    EXPECT_EQ(transport().CountFor("setUser"), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EndGamePlayerSecondChance"), 0) << "accept did not run";

    transport().ReleaseHeld();
    game().RunFrames(3);
    EXPECT_EQ(Scene(), "MainScene");
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "pt") << "the language is written back";
}

// The wipe's request ends in a connection error, and the player must still reach MainScene and not
// be stuck in the father's scene.
TEST_F(GameOverTest, AFailedWipeStillStartsAgain) {
    PlayerPrefsSafe::SetString("PlayerUID", "uid-8");
    GetPlayerDataFromServer().AssetsData(true);
    transport().Fail("setUser", lp::HttpResult::ConnectionError);
    Alive(100, 0);
    game().LoadScene("DialogueWithTheFather_6");
    game().Run(1.4);
    ASSERT_TRUE(game().Tap("Canvas/ButtonsBlock/StartAgainButton"));
    game().RunFrames(3);
    EXPECT_EQ(Scene(), "MainScene");
}

}  // namespace
