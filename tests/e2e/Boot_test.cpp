// The whole start-up against the stand-in game server in this process: from the boot scene to
// the saved scene, and to the update scene when the server speaks another API version.

#include <gtest/gtest.h>

#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/ServerAddresses.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "server/InProcessTransport.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameHarness;

// The default is the version the game accepts, so a plain call boots normally; passing another,
// such as 3.0, leads to the update scene.
GameHarness::GameOptions AgainstServer(std::string apiVersion = "2.1") {
    GameHarness::GameOptions options;
    options.backend = GameHarness::Backend::InProcessServer;
    options.serverApiVersion = std::move(apiVersion);
    return options;
}

TEST(BootE2E, ANewDeviceReachesTheFirstDialogue) {
    GameHarness game;
    game.BootGame(AgainstServer());
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "MainScene");
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 3));
    // With every address answering, the first in the list is the one kept.
    EXPECT_EQ(HttpClient::ServerPath(), ServerAddresses::All().front());
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EntryAccount"), 1);
    // The survivors of the boot scene are still there.
    EXPECT_TRUE(game.Exists("ExceptionManager"));
    EXPECT_TRUE(game.Exists("LoadServerInNotFindMainScene"));
}

TEST(BootE2E, ASavedSceneIsWhereTheGameResumes) {
    GameHarness game;
    // Preparing and starting are separate steps here, so the saved scene is in the preferences
    // before the boot reads them.
    game.PrepareGame(AgainstServer());
    PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene", 3));
}

TEST(BootE2E, AServerOfAnotherVersionOpensTheUpdateScene) {
    GameHarness game;
    game.BootGame(AgainstServer("3.0"));
    ASSERT_TRUE(game.RunUntilScene("UpdateGameScene", 3));
    EXPECT_EQ(HttpClient::ServerPath(), ServerAddresses::All().front());
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EntryAccount"), 0) << "the game does not start";
    EXPECT_FALSE(game.TextOf("Canvas/Message").empty());

    EXPECT_TRUE(game.Tap("Canvas/UpdateButton"));
    // The reference cast throws if the service is not the test device, so the recorded links are
    // never read from a wrong type.
    auto& device = dynamic_cast<lp::TestDevice&>(lp::Services::Device());
    ASSERT_EQ(device.openedUrls.size(), 1u);
    EXPECT_EQ(device.openedUrls[0], "market://details?id=" + device.appIdentifier);
}

TEST(BootE2E, AnUnreachableServerStartsOfflineAndGoesOnlineWhenItReturns) {
    GameHarness game;
    game.PrepareGame(AgainstServer());
    // Must come before the start, or the first connection attempt would succeed.
    game.serverTransport().SetReachable(false);
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("DialogueWithTheFather_1", 3));
    // No server was chosen, yet the dialogue opened: the boot does not wait for a connection.
    EXPECT_EQ(HttpClient::ServerPath(), "");

    game.serverTransport().SetReachable(true);
    // Long enough for the connection to be tried again without a restart; the scene must stay the
    // same while the path is filled in.
    game.Run(6);
    EXPECT_EQ(HttpClient::ServerPath(), ServerAddresses::All().front());
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "DialogueWithTheFather_1");
}

}  // namespace
