/*
 * Exercises the player's assets (money, health, diamonds, tutorial attempts and clientside text)
 * and the record that keeps them between runs. The arithmetic tests set a public field, call one
 * mutator and read the field back, while the storage tests save, drop the in-memory object and
 * restore it. The tests share one assets object from the economy fixture, so every row first sets
 * the fields it depends on. A record can fail in two ways that are handled differently: unreadable
 * text under a good check still raises the flags, but a failed check blocks saving until the
 * server's record arrives.
 */
#include <gtest/gtest.h>

#include <climits>

#include "EconomyTestData.h"
#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/Global.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/Services.h"
#include "player/PlayerConst.h"

using namespace economy_test;

namespace {

using PlayerAssets = Fixture;

// Parses the record again from the preferences on every call, so a test sees what was really
// written and not the live object. An empty optional means that no record is stored.
std::optional<PlayerAssetManagement::SavePlayerAsset> Stored() {
    return GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
        PlayerConst::PLAYER_ASSETS_DATA);
}

}  // namespace

TEST_F(PlayerAssets, MoneyNeverGoesBelowZeroNorPastTheIntRange) {
    struct Row {
        int before, add, after;
    };
    // The sum is clamped at both ends: 300 - 500 = -200 becomes 0, and INT_MAX - 5 + 10 stops at
    // INT_MAX instead of wrapping. INT_MAX + INT_MIN is -1, so the last row ends at 0.
    const Row rows[] = {
        {300, -500, 0},        {0, 0, 0},       {300, -300, 0},
        {300, -299, 1},        {100, 250, 350}, {INT_MAX - 5, 10, INT_MAX},
        {INT_MAX, INT_MIN, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.before << " + " << row.add);
        assets.PlayerMoney = row.before;
        assets.AddMoney(row.add, false);
        EXPECT_EQ(assets.PlayerMoney, row.after);
    }
    // A negative amount leaves no hidden debt: -10 is kept as 0, and the 1 that follows gives
    // exactly 1.
    assets.SetMoney(-10, false);
    EXPECT_EQ(assets.PlayerMoney, 0);
    assets.SetMoney(1, false);
    EXPECT_EQ(assets.PlayerMoney, 1);
}

// Despite its name, SetHealth adds its argument to the current value. 80 + 30 = 110 is cut to 100,
// and 30 - 50 = -20 is raised to 0.
TEST_F(PlayerAssets, HealthIsADeltaHeldBetweenZeroAndHundred) {
    struct Row {
        double before;
        float delta;
        double after;
    };
    const Row rows[] = {{80, 30, 100}, {30, -50, 0}, {30, -10, 20}, {30, -30, 0}, {100, 0, 100}};
    for (const Row& row : rows) {
        assets.PlayerHealth = row.before;
        assets.SetHealth(row.delta, false);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, row.after) << row.before << " + " << row.delta;
    }
}

// Unlike money, diamonds may go into debt: 3 - 5 stays at -2, and adding 0 does not pull the
// balance back up to zero.
TEST_F(PlayerAssets, DiamondsHaveNoLowerBound) {
    assets.PlayerDiamonds = 3;
    assets.AddDiamonds(-5, false);
    EXPECT_EQ(assets.PlayerDiamonds, -2);
    assets.AddDiamonds(0, false);
    EXPECT_EQ(assets.PlayerDiamonds, -2);
}

TEST_F(PlayerAssets, StartingCapitalFillsMoneyHealthAndAttempts) {
    struct Row {
        int money, attempts;
        double health;
        int moneyAfter, attemptsAfter;
    };
    // Money is topped up to 10000 but never cut, so 12000 stays and 9999 rises by 1. Attempts of 1
    // and 2 gain three (4 and 5), while 3 is left alone. Health ends at 100 whatever it was.
    const Row rows[] = {{12000, 1, 40, 12000, 4}, {5000, 3, 40, 10000, 3}, {9999, 2, 100, 10000, 5}};
    for (const Row& row : rows) {
        assets.PlayerMoney = row.money;
        assets.PlayerIqAttempts = row.attempts;
        assets.PlayerHealth = row.health;
        assets.AddAssetsPlayerInStartLearn();
        EXPECT_EQ(assets.PlayerMoney, row.moneyAfter);
        EXPECT_EQ(assets.PlayerIqAttempts, row.attemptsAfter);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, 100);
    }
}

TEST_F(PlayerAssets, NothingIsStoredBeforeTheEntryMarkOrALogin) {
    ResetStore();
    // The amount changes in memory even though the save is held back, which is why the first
    // stored record below holds 250 + 1 = 251.
    assets.AddMoney(250, true);
    EXPECT_FALSE(Stored().has_value());
    EXPECT_FALSE(assets.IsInitPlayerData);

    // The login mark alone opens the way for saving; the next change then writes the record and
    // raises IsInitPlayerData.
    PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT, 1);
    assets.AddMoney(1, true);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->_money, 251);
    EXPECT_TRUE(assets.IsInitPlayerData);
}

// The fractions used here are exact in binary, so a difference after restoring means a lost field
// and not rounding.
TEST_F(PlayerAssets, TheRecordRoundTripsAndAnOldSceneOnlyClientsideDataIsUpgraded) {
    assets.PlayerMoney = 1234;
    assets.PlayerDiamonds = -7;
    assets.PlayerHealth = 55.5;
    assets.PlayerFreeTime = -1.25;
    assets.PlayerLevel = 4;
    assets.PlayerExperience = 12.75;
    assets.TotalLiveValue = -0.5f;
    // No separate save call is needed: setting clientside data writes the whole record, including
    // the fields assigned just above.
    assets.SetClientsideData("DefaultScene", "HomeScene", false);
    assets.SetClientsideData("MemoryLastStep", "Step_X", false);

    ResetAssets();
    // Removing the key proves that RestoringFromFile writes the scene back from the record, since
    // the later read finds HomeScene again.
    PlayerPrefsSafe::DeleteKey(Global::DEFAULT_SCENE);
    assets.RestoringFromFile();
    EXPECT_EQ(assets.PlayerMoney, 1234);
    EXPECT_EQ(assets.PlayerDiamonds, -7);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 55.5);
    EXPECT_DOUBLE_EQ(assets.PlayerFreeTime, -1.25);
    EXPECT_EQ(assets.PlayerLevel, 4);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 12.75);
    EXPECT_FLOAT_EQ(assets.TotalLiveValue, -0.5f);
    EXPECT_EQ(assets.ClientsideDataObject().MemoryLastStep, "Step_X");
    EXPECT_EQ(PlayerPrefsSafe::GetString(Global::DEFAULT_SCENE), "HomeScene");
    EXPECT_TRUE(assets.IsChangesExpModel);
    EXPECT_TRUE(assets.IsGetDataInFile);

    // Older records keep a bare scene name instead of a JSON object. Restoring turns it into
    // DefaultScene and derives the missing step from the level: level 3 counts as "finish", level
    // 1 gets an empty step.
    for (int level : {3, 1}) {
        PlayerAssetManagement::SavePlayerAsset old;
        old._characterlevel = level;
        old._clientsideData = "HomeScene";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, old);
        ResetAssets();
        assets.RestoringFromFile();
        EXPECT_EQ(assets.ClientsideDataObject().DefaultScene, "HomeScene");
        EXPECT_EQ(assets.ClientsideDataObject().MemoryLastStep, level >= 2 ? "finish" : "");
    }
}

TEST_F(PlayerAssets, AMissingOrDamagedRecordLeavesTheAssetsAndStillRaisesTheRestoreFlags) {
    for (const char* stored : {"", "  {} ", "{\"_money\":", "[1,2]"}) {
        ResetAssets();
        // Set after the reset, so that 77 surviving shows the restore wrote nothing, not even
        // zeros, over the live assets.
        assets.PlayerMoney = 77;
        PlayerPrefsSafe::SetString(PlayerConst::PLAYER_ASSETS_DATA, stored);
        assets.RestoringFromFile();
        EXPECT_EQ(assets.PlayerMoney, 77) << stored;
        EXPECT_TRUE(assets.IsGetDataInFile);
        EXPECT_TRUE(assets.IsInitPlayerData);
    }
}

TEST_F(PlayerAssets, ARecordWhoseCheckFailsIsNotLoadedAndNothingIsSavedOverItUntilTheServersComes) {
    assets.PlayerMoney = 608;
    assets.PlayerHealth = 80;
    assets.UpdateDataInFile(false);
    auto& store = lp::Services::Prefs();
    // A record occupies two entries: the value under the hash of its name, and its check under the
    // hash of the name with "_" in front.
    const std::string checkName =
        PlayerPrefsSafe::StringHash(std::string("_") + PlayerConst::PLAYER_ASSETS_DATA);
    std::string check = store.GetString(checkName);
    // Swapping the last character this way guarantees a different check whatever it was. It goes
    // through the raw store, which can change one entry without the other.
    check.back() = check.back() == '0' ? '1' : '0';
    store.SetString(checkName, check);
    const std::string valueName = PlayerPrefsSafe::StringHash(PlayerConst::PLAYER_ASSETS_DATA);
    const std::string damaged = store.GetString(valueName);

    // A fresh process, after a save that raised the loaded mark.
    ResetAssets();
    // Raised by hand so that the check below proves the restore lowers the flag, not that the
    // reset left it low.
    assets.IsInitPlayerData = true;
    assets.RestoringFromFile();
    EXPECT_TRUE(assets.AwaitsServerRecord());
    EXPECT_FALSE(assets.IsInitPlayerData) << "the life-end check must not run on these assets";
    EXPECT_EQ(assets.PlayerMoney, 0);

    // Every kind of save leaves the damaged record for the server's to replace.
    assets.AddMoney(5, true);
    assets.SetTotalMoneyValue(3);
    assets.AddExperience(1, false, true);
    assets.UpdateExperienceInFile();
    assets.SetClientsideData("MemoryLastStep", "finish", false);
    EXPECT_EQ(store.GetString(valueName), damaged);
    EXPECT_EQ(store.GetString(checkName), check);
    EXPECT_FALSE(assets.IsInitPlayerData);
    // Restoring again does not end the wait, because the stored pair still disagrees.
    assets.RestoringFromFile();
    EXPECT_TRUE(assets.AwaitsServerRecord()) << "still damaged";

    // The server's record is bound.
    assets.EndWaitForServerRecord();
    assets.PlayerMoney = 608;
    // Saving works again only because the wait was ended first; this call replaces both the value
    // and its check.
    assets.UpdateDataInFile(false);
    EXPECT_FALSE(PlayerPrefsSafe::FailsCheck(PlayerConst::PLAYER_ASSETS_DATA));
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->_money, 608);
    EXPECT_TRUE(assets.IsInitPlayerData);
}

TEST_F(PlayerAssets, ClientsideDataKeysChangeOneFieldAndAnEmptyKeyTakesAWholeRecord) {
    assets.SetClientsideData("DefaultScene", "DialogueWithTheFather_2", false);
    assets.SetClientsideData("MemoryLastStep", "finish", false);
    EXPECT_EQ(assets.ClientsideDataObject().DefaultScene, "DialogueWithTheFather_2");
    EXPECT_EQ(assets.ClientsideDataObject().MemoryLastStep, "finish");
    EXPECT_EQ(assets.ClientsideData(),
              R"({"DefaultScene":"DialogueWithTheFather_2","MemoryLastStep":"finish"})");

    // JSON null removes the step altogether, which differs from an empty string. Without the raw
    // key the text replaces both fields at once.
    assets.SetClientsideData("", R"({"DefaultScene":"HomeScene","MemoryLastStep":null})", false);
    EXPECT_EQ(assets.ClientsideDataObject().DefaultScene, "HomeScene");
    EXPECT_FALSE(assets.ClientsideDataObject().MemoryLastStep.has_value());

    // Blank, empty-object and unparsable text all leave the previous record untouched, so a bad
    // answer cannot wipe the resume point.
    for (const char* ignored : {"", "{}", "not json"}) {
        assets.SetClientsideData("", ignored, false);
        EXPECT_EQ(assets.ClientsideDataObject().DefaultScene, "HomeScene") << ignored;
    }
    EXPECT_EQ(Stored()->_clientsideData, assets.ClientsideData());
}

// Level goes back to 1 and not to 0, the one numeric field checked here that does not end at zero.
TEST_F(PlayerAssets, ClearMemoryEmptiesTheAssetsAndKeepsTheLevelOne) {
    assets.PlayerMoney = 5;
    assets.PlayerLevel = 6;
    assets.PlayerExperience = 3;
    assets.iqAttemptsRestore = "x";
    assets.ClearMemory();
    EXPECT_EQ(assets.PlayerMoney, 0);
    EXPECT_EQ(assets.PlayerLevel, 1);
    EXPECT_DOUBLE_EQ(assets.PlayerExperience, 0);
    EXPECT_EQ(assets.iqAttemptsRestore, "");
}
