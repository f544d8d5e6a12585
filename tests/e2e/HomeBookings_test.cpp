// The home screen of a resumed player against the in-process stand-in server: a booking the server
// made while the game was away is applied once, acknowledged and pushed; a health package heals
// and charges; reaching level 2 opens the level-up sheet with what the access table opens there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/HomePanels.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Localization.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/UserServerSideOperations.h"
#include "server/GameServer.h"
#include "server/ServerSideOperations.h"
#include "story/HealthPanel.h"
#include "tests/support/GameHarness.h"

namespace {

// Each test gets a fresh guest that exists on both sides: SetUp writes the same figures to the
// server and to the device, so a difference seen later comes from what the test did. Tests call
// StartAtHome themselves, which leaves room to change the server before the game boots.
class HomeBookings : public ::testing::Test {
 protected:
    // A player the server knows, whose device was last on the home screen.
    void SetUp() override {
        lp::GameHarness::GameOptions options;
        options.backend = lp::GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        // The guest has to be created first, because the server picks the uid that the update
        // below and the device's prefs both need.
        const auto created = nlohmann::json::parse(game.server().HandleBody("method=createGuest").body);
        uid = created["data"]["uid"].get<std::string>();
        game.server().HandleBody("method=setUser&uid=" + uid +
                                 "&money=5000&diamonds=3&health=60&free_time=24&iq_attempts=3&experience=0"
                                 "&level=1&clientside_data=");

        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_UID, uid);
        PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
        // The language is pinned because a test compares the English caption "Level 2!".
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
        GetPlayerDataFromServer flags;
        flags.AssetsData(true);
        flags.RepeatedEntryUser(true);
        // These figures repeat those sent in setUser above; change the two together, or the tests'
        // sums no longer start from one known state.
        PlayerAssetManagement::SavePlayerAsset stored;
        stored._money = 5000;
        stored._diamonds = 3;
        stored._health = 60;
        stored._freeTime = 24;
        stored._characterlevel = 1;
        // The scene named here agrees with DEFAULT_SCENE set above, so both records send the
        // player home.
        stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
    }

    // Binds the uid to the query's single placeholder. A missing result becomes -1, which no test
    // expects, so it cannot pass for a real 0.
    std::int64_t ServerInt(const std::string& sql) {
        return game.server().db().QueryInt(sql, uid).value_or(-1);
    }
    // Returns void because ASSERT_TRUE needs that. The two extra seconds let the requests made on
    // arrival finish before a test looks.
    void StartAtHome() {
        game.StartGame();
        ASSERT_TRUE(game.RunUntilScene("HomeScene"));
        game.Run(2);
    }

    lp::GameHarness game;
    std::string uid;
    // A reference to the shared instance the game itself changes, so reads after Run show current
    // figures.
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
};

TEST_F(HomeBookings, ABookingMadeWhileAwayIsAppliedOnceAcknowledgedAndPushed) {
    // Booked before the boot, so it waits on the server: 5000 + 1000 gives 6000 money and 3 + 50
    // gives 53 diamonds.
    const auto booking = lpserver::BookServerOperationForUid(game.server().db(), uid, 1000, 50);
    ASSERT_TRUE(booking);

    StartAtHome();
    EXPECT_EQ(assets.PlayerMoney, 6000);
    EXPECT_EQ(assets.PlayerDiamonds, 53);
    // Looked up by the booking's own id, not the uid, so ServerInt does not fit here.
    EXPECT_EQ(game.server().db().QueryInt("SELECT received FROM server_operations WHERE id = ?", *booking),
              1);
    EXPECT_TRUE(UserServerSideOperations::GetSaveLocalServerOperation().EndServerOperation.empty());
    EXPECT_EQ(ServerInt("SELECT money FROM users WHERE uid = ?"), 6000);
    EXPECT_EQ(ServerInt("SELECT diamonds FROM users WHERE uid = ?"), 53);

    // The periodic polls that follow find nothing more to apply.
    game.Run(150);
    EXPECT_EQ(assets.PlayerMoney, 6000);
    EXPECT_EQ(assets.PlayerDiamonds, 53);

    // A grant booked while the game runs arrives with the next periodic poll.
    lpserver::BookServerOperationForUid(game.server().db(), uid, 0, 7);
    // Only diamonds were booked this time: 53 + 7 = 60.
    game.Run(71);
    EXPECT_EQ(assets.PlayerDiamonds, 60);
    EXPECT_EQ(ServerInt("SELECT diamonds FROM users WHERE uid = ?"), 60);
    // Zero unreceived rows covers both bookings, the one from before the boot and the later one.
    EXPECT_EQ(ServerInt("SELECT COUNT(*) FROM server_operations o JOIN users u ON u.id = o.user_id "
                        "WHERE u.uid = ? AND o.received = 0"),
              0);
}

TEST_F(HomeBookings, AHealthPackageBoughtOnTheHealingSheetHealsAndCharges) {
    StartAtHome();
    ASSERT_FALSE(game.IsActive("LoadingCanvas"));
    const std::string panel = "HomePanels/HealingPanel";
    game.Find(panel)->GetComponent<HealthPanel>()->OpenHealthPanel();
    game.Run(1);
    // The package costs 2200 and heals 25: 5000 becomes 2800 and 60 becomes 85.
    ASSERT_TRUE(game.Tap(panel + "/" + HomePanelShell::kListPath + "/MoneyPackage2"));
    game.Run(0.5);
    EXPECT_EQ(assets.PlayerMoney, 2800);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 85);
    EXPECT_EQ(game.TextOf(panel + "/" + HomePanelShell::kListPath + "/CurrentHealth/Value"), "85");
    EXPECT_EQ(ServerInt("SELECT money FROM users WHERE uid = ?"), 2800);
    // Health can hold a fraction, which the cast drops before the integer comparison.
    EXPECT_EQ(ServerInt("SELECT CAST(health AS INTEGER) FROM users WHERE uid = ?"), 85);
    EXPECT_TRUE(game.IsActive("HomeModals/CritActivePlayer/GreenImage"));
}

TEST_F(HomeBookings, ReachingLevel2OpensTheSheetWithTheLevel2RowsOfTheAccessTable) {
    StartAtHome();
    ASSERT_EQ(assets.PlayerLevel, 1);
    // The player starts with 0 experience, so these 100 points alone carry it from level 1 to 2.
    assets.AddExperience(100, true, false);
    game.Run(1);
    EXPECT_EQ(assets.PlayerLevel, 2);

    const std::string sheet = "HomePanels/NewLevelPanel/" + HomePanelShell::kListPath + "/NewLevelSheet/";
    ASSERT_TRUE(game.IsActive("HomePanels/NewLevelPanel"));
    auto* slider =
        game.Find("HomePanels/NewLevelPanel/" + HomePanelShell::kSheetPath)->GetComponent<SliderPanel>();
    // Checked besides IsActive, since an active panel object does not by itself show that its
    // slider is open.
    EXPECT_TRUE(slider->IsOpen());
    EXPECT_EQ(game.TextOf(sheet + "TitleLevel"), "Level 2!");
    // The built-in access table opens the achievements and the rating at level 2, neither of them big.
    std::vector<std::string> items;
    // Collects the captions in child order; the comparison below therefore also fails on an extra,
    // missing or reordered row.
    for (lp::GameObject* item : game.Find(sheet + "ContentAllIcon")->children())
        items.push_back(item->Find("DescriptionText")->GetComponent<lp::Text>()->text());
    // The expected captions come from the localization tables, so rewording a translation does not
    // break the test.
    auto& texts = lp::Services::Localization();
    EXPECT_EQ(items, (std::vector<std::string>{texts.Get("HomePanel", "scene_achievements"),
                                               texts.Get("HomePanel", "scene_rating")}));
    EXPECT_FALSE(game.IsActive(sheet + "BigIconOne"));
    EXPECT_TRUE(game.IsActive(sheet + "DescriptionNewElementText"));
}

}  // namespace
