// Achievements played on the booted game's home scene against the in-process stand-in server:
// money earns an achievement, the sync reports it, the player collects it from its card and the
// server sees the collect; the badge counts what waits.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "goals/AchievementsDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

const std::string kButton = "HomeCanvas/scene_achievements";
const std::string kPanel = "HomePanels/MainAchievementsPanel";
const std::string kCards = kPanel + "/Panel/Wrapper/Content/ScrollBlock/Mask/Content/AllAchievements";

class AchievementsE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        uid = lp::testing::StartResumedPlayer(game, {});
        ASSERT_FALSE(uid.empty());
    }

    // The server's collect flag of the player's achievement; -1 when it does not have it.
    int ServerReceived(int achievementId) {
        return static_cast<int>(
            game.server()
                .db()
                .QueryInt("SELECT a.reward_is_received FROM user_achievements a JOIN users u "
                          "ON u.id = a.user_id WHERE u.uid = ? AND a.achievement_id = ?",
                          uid, achievementId)
                .value_or(-1));
    }
    int ServerProgress(int category) {
        return static_cast<int>(
            game.server()
                .db()
                .QueryInt("SELECT p.value FROM achievement_progress p JOIN users u ON u.id = "
                          "p.user_id WHERE u.uid = ? AND p.acategory_id = ?",
                          uid, category)
                .value_or(-1));
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.1)};
    std::string uid;
};

TEST_F(AchievementsE2E, MoneyEarnsAnAchievementThatIsSyncedCollectedAndSeenByTheServer) {
    // The first money threshold of the built-in catalogue is 10 000: achievement 46.
    constexpr int kAchievement = 46;
    ASSERT_TRUE(game.IsActive(kButton));
    EXPECT_FALSE(game.IsActive(kButton + "/MarkerAchievements/Badge"));
    EXPECT_EQ(AchievementsDirectory::Instance().AllAchievements.Count(), 54u);

    PlayerAssetManagement::Instance().AddMoney(6000, true);
    ASSERT_TRUE(AchievementsDirectory::Instance().UserAchievements.Contains(kAchievement));
    game.Run(1.5);
    EXPECT_TRUE(game.IsActive(kButton + "/MarkerAchievements/Badge"));
    EXPECT_EQ(game.TextOf(kButton + "/MarkerAchievements/Badge/Count"), "1");

    // The sync reports it with the money held. The first pass sends the achievement beside the
    // progress that earns it, so the server takes it at the next pass, 20 s on.
    game.Run(41);
    EXPECT_EQ(ServerReceived(kAchievement), 0);
    EXPECT_GE(ServerProgress(18), 11000);
    EXPECT_TRUE(AchievementsDirectory::Instance().UserAchievements.At(kAchievement).IsSaveServer);

    ASSERT_TRUE(game.Tap(kButton));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive(kPanel));
    const std::string card = kCards + "/AchievementsTemplate_18";
    ASSERT_TRUE(game.IsActive(card));
    EXPECT_EQ(game.TextOf(card + "/StageText"), "I");
    ASSERT_TRUE(game.IsActive(card + "/PickupBtn"));
    const int diamonds = PlayerAssetManagement::Instance().PlayerDiamonds;
    ASSERT_TRUE(game.Tap(card + "/PickupBtn"));
    game.Run(1.5);
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerDiamonds, diamonds + 2);
    EXPECT_EQ(ServerReceived(kAchievement), 1);
    EXPECT_TRUE(AchievementsDirectory::Instance().UserAchievements.At(kAchievement).IsSaveServer);
    // The card now shows the next threshold, and nothing waits.
    EXPECT_FALSE(game.IsActive(kCards + "/AchievementsTemplate_18/PickupBtn"));
    EXPECT_FALSE(game.IsActive(kButton + "/MarkerAchievements/Badge"));
}

}  // namespace
