// A new life played by taps against the stand-in server in this process: the father's dialogues,
// the appearance and character choices, the home screen; then a bankruptcy, the second chance,
// a second bankruptcy, the obituary and starting over. A restart at each scene of the start of
// a life resumes there.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefsSafe.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameHarness;

GameHarness::GameOptions AgainstServer() {
    GameHarness::GameOptions options;
    options.backend = GameHarness::Backend::InProcessServer;
    return options;
}

using Snapshot = std::map<std::string, lp::PrefsValue>;

Snapshot Copy(const lp::MemoryPrefsStore& store) {
    Snapshot copy;
    for (const std::string& key : store.Keys()) copy[key] = *store.Get(key);
    return copy;
}

class NewLifeE2E : public ::testing::Test {
 protected:
    // Waits for the control to fade in, taps it, and checks where that leads.
    void Continue(const std::string& path, const std::string& next, double wait = 1.8) {
        game->Run(wait);
        ASSERT_TRUE(game->Tap(path)) << path << " in " << lp::SceneManager::ActiveSceneName();
        ASSERT_TRUE(game->RunUntilScene(next, 10)) << "at " << lp::SceneManager::ActiveSceneName();
        game->RunFrames(2);
        snapshots.emplace_back(next, Copy(game->prefs()));
    }
    std::int64_t ServerInt(const std::string& sql) {
        return game->server().db().QueryInt(sql, PlayerPrefsSafe::GetString("PlayerUID")).value_or(-1);
    }

    std::unique_ptr<GameHarness> game = std::make_unique<GameHarness>();
    // The store as each scene found it, for the restarts.
    std::vector<std::pair<std::string, Snapshot>> snapshots;
};

TEST_F(NewLifeE2E, ANewLifeToTheHomeScreenAndOnToItsEnd) {
    game->BootGame(AgainstServer());
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    Continue("Canvas/Button", "DialogueWithTheFather_2");
    Continue("Canvas/Button", "ChoosingTheAppearanceScene");
    ASSERT_FALSE(PlayerPrefsSafe::GetString("PlayerUID").empty()) << "the guest account was made";

    game->Run(1.5);
    ASSERT_TRUE(game->Tap("Canvas/RigthArrow"));
    EXPECT_EQ(PlayerPrefsSafe::GetInt("AppearanceId"), 2);
    Continue("Canvas/Button", "CharacterSelectionScene", 0.5);
    game->RunFrames(3);
    EXPECT_EQ(ServerInt("SELECT active_appearance_id FROM users WHERE uid = ?"), 2) << "reported on leaving";

    ASSERT_TRUE(game->Tap("Canvas/RigthArrow"));
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 3);
    Continue("Canvas/NextButton", "DialogueWithTheFather_3", 0.1);
    EXPECT_EQ(LifeStylesDictionary::Instance().TrainingUserSkill.Count(), 6u);
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000) << "the starting capital";
    game->RunFrames(5);
    EXPECT_EQ(ServerInt("SELECT character_id FROM users WHERE uid = ?"), 3);
    EXPECT_EQ(
        ServerInt("SELECT COUNT(*) FROM skill_trainings s JOIN users u ON u.id = s.user_id WHERE u.uid = ?"),
        6)
        << "the starting lifestyles are booked";

    Continue("Canvas/Button", "DialogueWithTheFather_4");
    Continue("Canvas/Button", "HomeScene");
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
    game->Run(3);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene") << "alive at home";
    EXPECT_FALSE(game->IsActive("LoadingCanvas")) << "the cover is gone once the assets are in";

    // Bankrupt: the father offers his one second chance.
    PlayerAssetManagement::Instance().SetMoney(0, true);
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_5", 3));
    Continue("Canvas/ButtonsBlock/AcceptButton", "MainScene", 1.4);
    ASSERT_TRUE(game->RunUntilScene("HomeScene", 10));
    game->Run(2);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene");
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 10000);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EndGamePlayerSecondChance"), 1);

    // Bankrupt again: the life is over.
    PlayerAssetManagement::Instance().SetMoney(0, true);
    ASSERT_TRUE(game->RunUntilScene("ReincarnationScene_4", 3));
    game->Run(1);
    EXPECT_EQ(game->TextOf("Canvas/Title"),
              lp::Services::Localization().Get("GameOvers", "you_are_bankrupt"));
    Continue("Canvas/StartOverButton", "ReincarnationScene_1", 0.1);
    Continue("Canvas/StartOverButton", "MainScene", 0.1);
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 10)) << "a new life";
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EndGamePlayerSecondChance"), 0);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("CharacterId"), 0);
}

// Each scene of the start of a life is where the next start resumes, the server away or not.
TEST_F(NewLifeE2E, ARestartResumesWhereTheLifeWasLeft) {
    game->BootGame(AgainstServer());
    ASSERT_TRUE(game->RunUntilScene("DialogueWithTheFather_1", 5));
    snapshots.emplace_back("DialogueWithTheFather_1", Copy(game->prefs()));
    Continue("Canvas/Button", "DialogueWithTheFather_2");
    Continue("Canvas/Button", "ChoosingTheAppearanceScene");
    Continue("Canvas/Button", "CharacterSelectionScene");
    Continue("Canvas/NextButton", "DialogueWithTheFather_3", 0.1);
    Continue("Canvas/Button", "DialogueWithTheFather_4");
    Continue("Canvas/Button", "HomeScene");
    const auto taken = snapshots;
    game.reset();

    for (const auto& [scene, store] : taken) {
        SCOPED_TRACE(scene);
        GameHarness restarted;
        restarted.PrepareGame();
        for (const auto& [key, value] : store) restarted.prefs().Set(key, value);
        restarted.StartGame();
        EXPECT_TRUE(restarted.RunUntilScene(scene, 10)) << "at " << lp::SceneManager::ActiveSceneName();
    }
}

}  // namespace
