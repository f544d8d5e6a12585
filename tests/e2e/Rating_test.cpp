// The rating on the booted game's home scene against the in-process stand-in server, with a
// second account on the same server: the player finds both in the ranking and opens the other
// player's profile.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/HomePanels.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "platform/ui/Image.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

// Rows are looked up below as children of this path named by nickname, so kList + "/Rival" is one
// player's row.
const std::string kList = "HomePanels/RatingPanel/" + HomePanelShell::kListPath;
const std::string kGuest = "HomePanels/RatingGuestPanel";
// Built from kGuest, so it has to stay below it: constants in one file are initialised in order of
// definition.
const std::string kGuestList = kGuest + "/" + HomePanelShell::kListPath;

// Makes an account by handing the request straight to the server, so the game's own stored player
// is not involved. A reply without a text uid makes the JSON read throw, which fails the test at
// once.
std::string NewGuest(lp::GameHarness& game) {
    const auto reply = game.server().HandleBody("method=createGuest");
    return nlohmann::json::parse(reply.body)["data"]["uid"].get<std::string>();
}

TEST(RatingE2E, TheRankingListsASecondPlayerWhoseProfileOpensFromHisEntry) {
    lp::GameHarness game{[] {
        lp::GameHarness::Options options;
        options.echoLog = false;
        return options;
    }()};
    lp::GameHarness::GameOptions options;
    options.backend = lp::GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    lpserver::Db& db = game.server().db();
    // One moment serves both accounts, so last activity cannot set them apart and money is what
    // differs in the ranking.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();

    // Another game on the same server: a richer player in Brazil with his character's lifestyles.
    const std::string rival = NewGuest(game);
    // Sent before the UPDATE, so the values written there have the last word on the columns both
    // may touch.
    game.server().HandleBody("method=setUserCharacterID&uid=" + rival + "&character_id=2");
    // Each value returns in a check: 9000 against 5000 gives place 1, level 3 is the star's value,
    // and 'pt' shows as Flags/br.
    db.Run(
        "UPDATE users SET nickname = 'Rival', money = 9000, character_level_id = 3, language = 'pt', "
        "active_appearance_id = 2, last_active_at = ? WHERE uid = ?",
        now, rival);

    const std::string uid = NewGuest(game);
    game.server().HandleBody("method=setUserCharacterID&uid=" + uid + "&character_id=2");
    // Level 2 differs from the rival's 3, so a profile showing the player's own level by mistake
    // would fail the star check.
    db.Run(
        "UPDATE users SET money = 5000, character_level_id = 2, active_appearance_id = 1, last_active_at = ? "
        "WHERE uid = ?",
        now, uid);
    // The test sets no nickname for this account, so the server's is read back: it names the row
    // to look for.
    auto row = db.Query("SELECT nickname FROM users WHERE uid = ?", uid);
    ASSERT_TRUE(row.Step());
    const std::string nickname = row.Text(0);
    PlayerPrefsSafe::SetString(PlayerConst::PLAYER_NAME, nickname);
    lp::testing::ResumedPlayer player;
    player.diamonds = 0;
    // Ties the device to the account made above. This and the name must be stored before EnterHome
    // starts the game on them.
    lp::testing::StoreResumedPlayer(uid, player);
    ASSERT_TRUE(lp::testing::EnterHome(game));

    ASSERT_TRUE(game.IsActive("HomeCanvas/scene_rating"));
    ASSERT_TRUE(game.Tap("HomeCanvas/scene_rating"));
    game.Run(1);
    ASSERT_TRUE(game.IsActive("HomePanels/RatingPanel"));
    ASSERT_TRUE(game.IsActive(kList + "/Rival"));
    EXPECT_EQ(game.TextOf(kList + "/Rival/PositionNumber"), "1");
    EXPECT_EQ(game.Find(kList + "/Rival/Avatar/Flag")->GetComponent<lp::Image>()->sprite(), "Flags/br");
    ASSERT_TRUE(game.IsActive(kList + "/" + nickname));
    EXPECT_EQ(game.TextOf(kList + "/" + nickname + "/PositionNumber"), "2");
    EXPECT_EQ(game.TextOf("HomePanels/RatingPanel/Panel/Wrapper/Content/PlayerFooterInRating/PositionNumber"),
              "2");
    // The player has a place in the list, so the footer shows his number and not this mark.
    EXPECT_FALSE(
        game.IsActive("HomePanels/RatingPanel/Panel/Wrapper/Content/PlayerFooterInRating/NotInList"));

    ASSERT_TRUE(game.Tap(kList + "/Rival"));
    game.Run(1.5);
    ASSERT_TRUE(game.IsActive(kGuest));
    // An active panel does not prove that its sheet has slid out, so the slider is asked as well.
    EXPECT_TRUE(game.Find(kGuest + "/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>()->IsOpen());
    EXPECT_EQ(game.TextOf(kGuestList + "/ProfileHead/NameText"), "Rival");
    EXPECT_EQ(game.TextOf(kGuestList + "/ProfileHead/Avatar/Star/Value"), "3");
    EXPECT_EQ(game.Find(kGuestList + "/ProfileHead/Avatar/Flag")->GetComponent<lp::Image>()->sprite(),
              "Flags/br");
    // His character's starting lifestyles, one per category.
    EXPECT_EQ(game.Find(kGuestList + "/Lifestyles/LifestyleBlock/Nutrition/BlockImage")
                  ->GetComponent<lp::Image>()
                  ->sprite(),
              "HomeScene/ProfilePanel/LifestyleIcons/fast_food");
    // The test gives the rival no achievements, so the tab shows its placeholder.
    EXPECT_TRUE(game.IsActive(kGuestList + "/AchievementsTab/NoDataText"));
}

}  // namespace
