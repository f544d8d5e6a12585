// The player's account against the in-process stand-in server: guest creation, the wipe after
// the server forgot the uid, and binding an account record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MemoryFiles.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "tests/support/ProcessState.h"

namespace {

// Plays account steps against a GameServer object held by the fixture itself, with preferences and
// files kept in memory. SetUp installs these as the process-wide services, so requests sent
// through HttpClient end in that server. A test prepares the device or server side, starts an
// account step, runs a few frames so the work can finish, then compares the preferences, the
// assets singleton and the server's own record. The last of these is read past the transport, so a
// wrong upload cannot hide behind the client's view.
class PlayerAccount : public ::testing::Test {
 protected:
    // Whatever an earlier test left, each starts as a new program would, and leaves nothing.
    lp::testing::ProcessStateScope processState_;

    void SetUp() override {
        // The empty stores go in before the preference write and the assets reset below, so that
        // both work on this test's stores and not on those in place before.
        lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
        lp::Services::SetFiles(std::make_shared<lp::MemoryFiles>());
        transport = std::make_shared<lpserver::InProcessTransport>(server);
        lp::Services::SetHttp(transport);
        HttpClient::SetServerPath("http://in-process.test/");
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
        // An empty scene is enough here: a return to the boot scene shows in ActiveSceneName
        // without building anything.
        lp::SceneManager::Register("MainScene", [] {});
        auto& assets = PlayerAssetManagement::Instance();
        assets.ClearMemory();
        assets.ClientsideDataObject({});
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // The server's own record of a uid, straight from its handler.
    nlohmann::json ServerRecord(const std::string& uid) {
        // The uid enters the form body unescaped, so it must hold no '&', '=' or '%'. A reply that
        // is not JSON makes parse throw and fails the test.
        const auto reply = server.HandleBody("method=getUser&uid=" + uid);
        return nlohmann::json::parse(reply.body);
    }
    std::string Uid() const { return PlayerPrefsSafe::GetString(Global::PLAYER_UID); }

    lp::Engine engine;
    // Declared before the transport that SetUp builds around it. The ":memory:" path leaves no
    // database file behind.
    lpserver::GameServer server{lpserver::GameServer::Options{":memory:", LIFEPATH_ASSETS_DIR, "2.1"}};
    std::shared_ptr<lpserver::InProcessTransport> transport;
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
};

}  // namespace

TEST_F(PlayerAccount, AFirstStartCreatesAGuestThatTakesTheDevicesAssetsAndServerDiamonds) {
    assets.PlayerMoney = 12345;
    assets.PlayerHealth = 77.9;
    assets.PlayerLevel = 3;
    assets.PlayerExperience = 42.5;
    assets.PlayerIqAttempts = 2;
    assets.UpdateDataInFile(false);  // the device's own copy
    Player::Instance().InitPlayer(false);
    RunFrames(5);

    const std::string uid = Uid();
    ASSERT_FALSE(uid.empty());
    GetPlayerDataFromServer flags;
    EXPECT_TRUE(flags.AssetsData());
    EXPECT_TRUE(flags.RepeatedEntryUser());
    EXPECT_EQ(assets.PlayerMoney, 12345);
    // The fraction is cut, not rounded: 77.9 set above reads back as 77, not 78.
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 77);
    EXPECT_EQ(assets.PlayerLevel, 3);

    const auto record = ServerRecord(uid);
    ASSERT_EQ(record["status"], 1);
    EXPECT_EQ(record["data"]["money"], 12345);
    EXPECT_EQ(record["data"]["character_level_id"], 3);
    EXPECT_EQ(record["data"]["diamonds"], assets.PlayerDiamonds);

    // Later changes reach the server with the next save.
    assets.AddMoney(5, true);
    RunFrames(3);
    // 12345 from the first upload plus the 5 just added.
    EXPECT_EQ(ServerRecord(uid)["data"]["money"], 12350);
}

TEST_F(PlayerAccount, WithoutTheServerTheDeviceCopyStandsAndNothingIsPushed) {
    transport->SetReachable(false);
    assets.PlayerMoney = 300;
    assets.UpdateDataInFile(false);
    Player::Instance().InitPlayer(false);
    RunFrames(5);
    EXPECT_EQ(Uid(), "");
    EXPECT_FALSE(GetPlayerDataFromServer().AssetsData());
    assets.AddMoney(1, true);
    // The change is saved on the device although no account exists: 300 + 1 = 301. The guest made
    // below must start from this sum, not from the 300 stored first.
    EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, 301);

    transport->SetReachable(true);
    lp::Spawn(Player::Instance().CreateGuest());
    RunFrames(5);
    ASSERT_FALSE(Uid().empty());
    EXPECT_EQ(ServerRecord(Uid())["data"]["money"], 301);
}

TEST_F(PlayerAccount, AnUnknownUidWipesTheStoreAndMakesANewGuest) {
    PlayerPrefsSafe::SetString(Global::PLAYER_UID, "no-such-player");
    PlayerPrefsSafe::SetString("Language", "pt");
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, "HomeScene");
    // The argument decides what follows an unknown uid. With true a new guest is made in the same
    // run; with false, further down, the uid stays empty and the boot scene opens.
    Player::Instance().InitPlayer(true);
    RunFrames(5);
    const std::string uid = Uid();
    EXPECT_FALSE(uid.empty());
    EXPECT_NE(uid, "no-such-player");
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("EntryAccount"), 1);
    EXPECT_EQ(ServerRecord(uid)["status"], 1);

    // At a plain restart the same answer restarts the story from the boot scene.
    PlayerPrefsSafe::SetString(Global::PLAYER_UID, "forgotten");
    Player::Instance().InitPlayer(false);
    RunFrames(5);
    EXPECT_EQ(Uid(), "");
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(PlayerAccount, BindingTheServerCopyMergesAppearanceCharacterAndResumePoint) {
    // An account made elsewhere, with its own assets and no appearance or character yet.
    Player::Instance().InitPlayer(false);
    RunFrames(5);
    const std::string uid = Uid();
    ASSERT_FALSE(uid.empty());
    // Written straight to the server, so the device still holds its older figures and the 777
    // expected below can come from the server alone.
    server.HandleBody("method=setUser&uid=" + uid +
                      "&money=777&diamonds=9&health=50.5&free_time=3.25&iq_attempts=1&experience=12"
                      "&level=4&clientside_data=");

    PlayerPrefsSafe::SetInt(PlayerConst::APPEARANCE_ID, 3);
    PlayerPrefsSafe::SetString(Global::DEFAULT_SCENE, "HomeScene");
    PlayerPrefsSafe::SetString("MemoryLastStep", "Step_1");
    lp::Spawn(Player::Instance().GetDataPlayerFromServer());
    RunFrames(5);

    EXPECT_EQ(assets.PlayerMoney, 777);
    EXPECT_EQ(assets.PlayerLevel, 4);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 50);
    // The appearance travels the other way: the account has none, so the device's 3 is kept and
    // uploaded.
    EXPECT_EQ(Player::Instance().AppearanceId, 3);
    EXPECT_EQ(ServerRecord(uid)["data"]["active_appearance_id"], 3);
    EXPECT_EQ(assets.ClientsideDataObject().DefaultScene, "HomeScene");
    // The device stored "Step_1", but with HomeScene as the resume scene the step ends as
    // "finish", in the client-side object and in the preference alike.
    EXPECT_EQ(assets.ClientsideDataObject().MemoryLastStep, "finish");
    EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), "finish");
    EXPECT_EQ(assets.TestGetAssetsSaveInFile()._money, 777);
    EXPECT_TRUE(assets.IsChangesExpModel);
}
