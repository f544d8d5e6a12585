// The boot scene's surviving services through whole boots: the dialogue music, the snackbar, the
// visit heartbeat, and one copy of each after the game restarts itself.

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RegVizitAwaitOneMinute.h"
#include "core/Snackbar.h"
#include "core/StartCoroutinesConst.h"
#include "core/ViewReqVizit.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RecordingTransport.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameHarness;

TEST(BootServicesE2E, SurvivorsServeTheWholeRunWithOneCopyEach) {
    GameHarness game;
    game.PrepareGame();
    game.transport().Answer("getAPIVersion", R"({"status":1,"data":{"api_version":"2.1"}})");
    game.transport().Answer("regVisit", R"({"status":1,"data":{"visit_id":"1"}})");
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 5));
    ASSERT_NE(AudioManager::Instance(), nullptr);
    EXPECT_EQ(AudioManager::Instance()->ActiveMusic(), "mx_dialogue");
    ASSERT_NE(lp::FindObject("SnackbarCanvas"), nullptr);
    EXPECT_NE(lp::FindObject("SnackbarCanvas")->GetComponent<Snackbar>(), nullptr);

    // The last screen report repeats every minute, hosted by the surviving routine host.
    const std::string screen = RegVizitAwaitOneMinute::Instance().SceneUpdate.value_or("");
    EXPECT_FALSE(screen.empty());
    game.transport().ClearSent();
    game.Run(61);
    auto visits = game.transport().SentFor("regVisit");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].form.Get("scene"), screen);

    // A restart rebuilds the boot scene; its survivors keep their first copies.
    AudioManager* audio = AudioManager::Instance();
    lp::SceneManager::LoadScene("MainScene");
    game.RunFrames(2);
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 20));
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(lp::FindObjectsOfType<ViewReqVizit>().size(), 1u);
    EXPECT_EQ(lp::FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(lp::FindObjectsOfType<StartCoroutinesConst>().size(), 1u);
    EXPECT_EQ(lp::FindObjectsOfType<Snackbar>().size(), 1u);
    game.RunFrames(5);
    EXPECT_EQ(lp::FindObjectsOfType<ViewReqVizit>()[0]->CurrentViewScene,
              RegVizitAwaitOneMinute::Instance().SceneUpdate.value_or(""));
}

// A new device: the first dialogue starts the player, which gets its guest account from the
// stand-in server.
TEST(BootServicesE2E, TheFirstStartMakesAGuestAccount) {
    GameHarness game;
    GameHarness::GameOptions options;
    options.backend = GameHarness::Backend::InProcessServer;
    game.BootGame(options);
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 5));
    game.Run(1);
    EXPECT_FALSE(PlayerPrefsSafe::GetString("PlayerUID").empty());
}

// When the first creation gets no answer, the connection watch's retry makes the guest 5 s later.
TEST(BootServicesE2E, AFailedGuestCreationIsRetried) {
    GameHarness game;
    game.PrepareGame();
    game.transport().Answer("getAPIVersion", R"({"status":1,"data":{"api_version":"2.1"}})");
    game.transport().FailOnce("createGuest", lp::HttpResult::ConnectionError);
    game.transport().Answer("createGuest", R"({"status":1,"data":{"id":7,"uid":"g-7","money":0}})");
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 5));
    game.Run(1);
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "");
    game.Run(5);
    EXPECT_EQ(PlayerPrefsSafe::GetString("PlayerUID"), "g-7");
    EXPECT_EQ(game.transport().CountFor("createGuest"), 2);
}

}  // namespace
