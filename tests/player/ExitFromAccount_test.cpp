// Leaving the account: the last asset push, then a store that holds only the language, the
// identity defaults and the emptied queues.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/PlayerPrefsSafe.h"
#include "development/IQPanelAddPlayerReward.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "player/ExitFromAccountUser.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// Copies the whole store into a map, typed values included, so that two stores can be compared
// with one EXPECT_EQ and a leftover key fails as surely as a missing one.
std::map<std::string, lp::PrefsValue> Contents(const lp::IPrefsStore& store) {
    std::map<std::string, lp::PrefsValue> out;
    for (const std::string& key : store.Keys()) out[key] = *store.Get(key);
    return out;
}

// What the store must hold after the wipe, written the way the game writes it.
std::map<std::string, lp::PrefsValue> ExpectedAfterWipe(const std::string& language) {
    // The global store is swapped for a fresh one here and not swapped back, so a test that calls
    // this must set world.prefs again before it wipes, or the wipe would work on this store.
    // Writing through PlayerPrefsSafe gives the expected entries the same form as the game's own,
    // so the raw values can be compared.
    auto store = std::make_shared<lp::MemoryPrefsStore>();
    lp::Services::SetPrefs(store);
    // The key is expected even when no language was stored: FillAnAccount then skips it, yet the
    // wipe has to leave it behind with an empty text.
    PlayerPrefsSafe::SetString("Language", language);
    PlayerPrefsSafe::SetInt("PlayerID", 0);
    for (const char* key : {"PlayerUID", "PlayerName", "PlayerEmail"}) PlayerPrefsSafe::SetString(key, "");
    PlayerPrefsSafe::SetInt("AppearanceId", 1);
    PlayerPrefsSafe::SetInt("CharacterId", 0);
    PlayerPrefsSafe::SetString("CharacterImageName", "appearance_euroman");
    for (const char* key : {"player_save_education", "KEY_SET_START_USER_PROGRAM", "KEY_SET_END_USER_PROGRAM",
                            "Skill_KEY_SET_START_USER", "Skill_KEY_SET_END_USER", "Skill_KEY_SET_ACTIVE_USER",
                            "MASTER_C_KEY_SET_START_USER", "MASTER_C_KEY_SET_END_USER"}) {
        PlayerPrefsSafe::SetString(key, "");
    }
    return Contents(*store);
}

void FillAnAccount(const std::string& language) {
    if (!language.empty()) PlayerPrefsSafe::SetString("Language", language);
    PlayerPrefsSafe::SetString("PlayerUID", "u-9");
    PlayerPrefsSafe::SetString("PlayerName", "Ana");
    PlayerPrefsSafe::SetInt("EntryAccount", 1);
    PlayerPrefsSafe::SetInt("PlayerLoginToAccount", 1);
    PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
    PlayerPrefsSafe::SetString("MemoryLastStep", "finish");
    // KEY_SET_START_USER_PROGRAM is filled here and must come back empty, while a key such as
    // PlayerAsset must be gone altogether. The C of the second key is not the Latin letter, so
    // copy that name instead of typing it.
    for (const char* key : {"PlayerAsset", "AssetСalculation", "SaveExpStruct", "save_exp_in_server",
                            "Skill_user_training_save", "mc_player_save", "save_completed_target",
                            "ACTIVETE_SKILL", "UserHRRecords", "ProfessionName", "PlayerTypeWorking",
                            "SaveIQModel", "KEY_SET_START_USER_PROGRAM", "SaveRewardServerOperation"}) {
        PlayerPrefsSafe::SetString(key, "{\"Items\":[{\"x\":1}]}");
    }
    for (const char* flag :
         {"Get_User_Assets_From_Server", "Get_User_Education_Form_Server", "First_Entry_User",
          "LiveStyleData", "Get_User_Master_Class_Form_Server", "Get_User_Skill_Data_Form_Server",
          "AchievementsUser", "ProgressSAchievements", "CountAchievements"}) {
        PlayerPrefsSafe::SetString(flag, "True");
    }
    PlayerPrefsSafe::SetInt("Player_Quest_Count", 3);
    // Written past PlayerPrefsSafe: the expected map lacks this key, so the wipe has to clear the
    // store itself and not just the entries of the wrapper.
    lp::Services::Prefs().SetString("unprotected", "x");
}

void Wipe(KitWorld& world) {
    bool done = false;
    // The flag goes in as a parameter, not a capture: the coroutine frame keeps its parameters,
    // but the lambda object dies at the end of this statement, while the coroutine may still be
    // suspended.
    lp::Spawn([](bool& finished) -> lp::Task<void> {
        // No value is expected whether the push was accepted, failed or not sent at all, as the
        // tests below run all three cases through here.
        auto answer = co_await ExitFromAccountUser().ExitFromAccount();
        EXPECT_FALSE(answer.has_value());
        finished = true;
    }(done));
    // Stops at the first frame after the flag is set; thirty frames are the limit before the wipe
    // counts as stuck.
    for (int i = 0; i < 30 && !done; ++i) world.Frame();
    ASSERT_TRUE(done);
}

TEST(ExitFromAccount, LeavesOnlyTheLanguageAndTheDefaults) {
    for (const std::string language : {"pt", ""}) {
        SCOPED_TRACE("language '" + language + "'");
        KitWorld world;
        world.http->Answer("setUser", R"({"status":1})");
        PlayerAssetManagement::Instance().PlayerMoney = 321;
        FillAnAccount(language);
        const auto expected = ExpectedAfterWipe(language);
        lp::Services::SetPrefs(world.prefs);

        Wipe(world);
        EXPECT_EQ(Contents(*world.prefs), expected);
        // Both values pushed are the old account's, though store and memory have lost them
        // afterwards, so the push has to be built before the wipe resets them.
        auto pushes = world.http->Of("setUser");
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].form.Get("uid"), "u-9");
        EXPECT_EQ(pushes[0].form.Get("money"), "321");
        EXPECT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 0);
    }
}

// What the memory holds of the account goes with it: the next account's tutorial and life-end
// check wait for its own assets, as in a fresh process.
TEST(ExitFromAccount, TheNextAccountMeetsTheMemoryOfAFreshProcess) {
    KitWorld world;
    world.http->Answer("setUser", R"({"status":1})");
    FillAnAccount("en");
    auto& assets = PlayerAssetManagement::Instance();
    assets.RestoringFromFile();
    PlayerAssetManagement::ClientsideDataModel clientside;
    clientside.DefaultScene = "HomeScene";
    clientside.MemoryLastStep = "finish";
    assets.ClientsideDataObject(clientside);
    // Makes sure there is something to lose: without this the false checked after the wipe would
    // prove nothing.
    ASSERT_TRUE(assets.IsInitPlayerData);
    Player& player = Player::Instance();
    player.Id = 7;
    player.UID = "u-9";
    player.NickName = "Ana";
    player.Email = "ana@example.org";
    player.CharacterId = 2;
    player.TMPVacancyId = 4;
    IQPanelAddPlayerReward::Instance().AddRewardEndIQTest({100, 0, 0, 0});

    Wipe(world);
    EXPECT_FALSE(IQPanelAddPlayerReward::Instance().HasRewardEndIQTest()) << "the last account's reward";
    EXPECT_FALSE(assets.IsInitPlayerData);
    EXPECT_FALSE(assets.IsGetDataInFile);
    EXPECT_FALSE(assets.ClientsideDataObject().DefaultScene.has_value());
    EXPECT_FALSE(assets.ClientsideDataObject().MemoryLastStep.has_value());
    EXPECT_EQ(player.Id, 0);
    EXPECT_EQ(player.UID, "");
    EXPECT_EQ(player.NickName, "");
    EXPECT_EQ(player.Email, "");
    EXPECT_EQ(player.CharacterId, 0);
    EXPECT_EQ(player.TMPVacancyId, 0);
}

TEST(ExitFromAccount, AFailedLastPushStillWipes) {
    KitWorld world;
    FillAnAccount("ru");
    // The same contents as after an accepted push: the wipe must not depend on the server's
    // answer.
    const auto expected = ExpectedAfterWipe("ru");
    lp::Services::SetPrefs(world.prefs);
    world.http->Fail("setUser");
    Wipe(world);
    EXPECT_EQ(Contents(*world.prefs), expected);
}

TEST(ExitFromAccount, AGuestWithoutAUidSendsNothing) {
    KitWorld world;
    PlayerPrefsSafe::SetString("Language", "en");
    PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
    Wipe(world);
    // FillAnAccount is left out, so no PlayerUID is stored and not even the asset push may go out.
    EXPECT_TRUE(world.http->sent.empty());
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "en");
    EXPECT_FALSE(PlayerPrefsSafe::HasKey("DefaultScene"));
}

}  // namespace
