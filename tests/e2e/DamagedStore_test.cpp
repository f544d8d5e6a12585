// A damaged store never ends or wipes a life: an asset record whose check fails is taken from the
// server (offline the game waits for it), and a store file that no longer opens starts from its
// last good copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/GetPlayerDataFromServer.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "platform/services/SqlitePrefsStore.h"
#include "player/Player.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/Db.h"
#include "server/GameServer.h"
#include "server/InProcessTransport.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ResumedPlayer.h"

namespace {

using lp::GameHarness;
using lp::LogType;
namespace fs = std::filesystem;

// The player's figures on the server and, until damaged, on the device.
lp::testing::ResumedPlayer RealFigures() {
    lp::testing::ResumedPlayer player;
    player.money = 608;
    player.health = 80;
    return player;
}

// The platform name of a protected value's check.
std::string CheckName(const std::string& key) { return PlayerPrefsSafe::StringHash("_" + key); }

// Turns the last hexadecimal digit of the record's check by one.
void PutCheckOffByOne(lp::IPrefsStore& store, const std::string& key) {
    std::string check = store.GetString(CheckName(key));
    ASSERT_FALSE(check.empty());
    char& last = check.back();
    last = last == 'F' ? 'E' : last == '9' ? 'A' : static_cast<char>(last + 1);
    store.SetString(CheckName(key), check);
    ASSERT_TRUE(PlayerPrefsSafe::FailsCheck(key));
}

// A fresh process's assets: nothing in memory yet.
void ForgetAssetsInMemory() {
    auto& assets = PlayerAssetManagement::Instance();
    assets.PlayerMoney = 0;
    assets.PlayerHealth = 0;
    assets.PlayerLevel = 1;
    assets.IsInitPlayerData = false;
    assets.IsGetDataInFile = false;
}

class DamagedAssetRecord : public ::testing::Test {
 protected:
    void SetUp() override {
        GameHarness::GameOptions options;
        options.backend = GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        uid = lp::testing::SeedResumedPlayer(game, RealFigures());
        // A guest made on this device, bound to its server account.
        GetPlayerDataFromServer flags;
        flags.AssetsData(true);
        flags.RepeatedEntryUser(true);
        PlayerPrefsSafe::SetInt(Global::ENTRY_ACCOUNT, 1);
        PutCheckOffByOne(game.prefs(), PlayerConst::PLAYER_ASSETS_DATA);
        damagedRecord = game.prefs().GetString(PlayerPrefsSafe::StringHash(PlayerConst::PLAYER_ASSETS_DATA));
        ForgetAssetsInMemory();
    }

    // The figures the server keeps for the player.
    int ServerMoney() {
        return static_cast<int>(
            game.server().db().QueryInt("SELECT money FROM users WHERE uid = ?", uid).value_or(-1));
    }

    void ExpectTheRealFiguresAtHome() {
        const auto& assets = PlayerAssetManagement::Instance();
        EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene");
        EXPECT_EQ(assets.PlayerMoney, 608);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, 80);
        EXPECT_FALSE(assets.AwaitsServerRecord());
        EXPECT_FALSE(game.IsActive("LoadingCanvas")) << "the life-end check's cover is gone";
        // The record on the device is whole again, with the server's figures.
        EXPECT_FALSE(PlayerPrefsSafe::FailsCheck(PlayerConst::PLAYER_ASSETS_DATA));
        const auto stored =
            GetDataJsonFormatInPlayerPrefs::GetDataInFileOneElement<PlayerAssetManagement::SavePlayerAsset>(
                PlayerConst::PLAYER_ASSETS_DATA);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->_money, 608);
        EXPECT_EQ(ServerMoney(), 608) << "no zeros were pushed";
    }

    void ExpectTheFailureLoggedOnceByName() {
        EXPECT_EQ(game.CountLog(LogType::Error, "\"PlayerAsset\" fails its check"), 1);
        for (const auto& [type, line] : game.logLines())
            EXPECT_EQ(line.find(damagedRecord), std::string::npos) << "the damaged value is logged: " << line;
    }

    GameHarness game{GameHarness::Quiet(0.05)};
    std::string uid;
    std::string damagedRecord;
};

TEST_F(DamagedAssetRecord, OnlineTheServersRecordIsTakenAndNoLifeEnds) {
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(70);  // past the life-end checks and a minute of the economy
    ExpectTheRealFiguresAtHome();
    ExpectTheFailureLoggedOnceByName();
    // Asked once for the record, as after a login, not for the uid alone.
    EXPECT_EQ(game.CountLog(LogType::Info, "getUserData_responseData try"), 1);
    EXPECT_EQ(game.CountLog(LogType::Info, "CheckNullUidInServer try"), 0);
}

TEST_F(DamagedAssetRecord, OfflineTheGameWaitsForTheServerInsteadOfPlayingOnZeros) {
    game.serverTransport().SetReachable(false);
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(130);  // two minutes of the economy and of life-end checks
    const auto& assets = PlayerAssetManagement::Instance();
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene") << "no bankruptcy on zeros";
    EXPECT_TRUE(assets.AwaitsServerRecord());
    EXPECT_TRUE(game.IsActive("LoadingCanvas")) << "the home screen waits under its cover";
    EXPECT_EQ(game.prefs().GetString(PlayerPrefsSafe::StringHash(PlayerConst::PLAYER_ASSETS_DATA)),
              damagedRecord)
        << "nothing was written over the record";

    game.serverTransport().SetReachable(true);
    game.Run(15);  // the server search and the next ask for the record
    ExpectTheRealFiguresAtHome();
    ExpectTheFailureLoggedOnceByName();
}

// A folder of its own for a store on disk.
class TempFolder {
 public:
    TempFolder() : path_(fs::temp_directory_path() / ("lp-store-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

 private:
    fs::path path_;
};

TEST(DamagedStoreFile, ThePlayerResumesWithTheLastGoodCopysFigures) {
    TempFolder data;
    const fs::path file = data.path() / "prefs.sqlite";
    GameHarness game{GameHarness::Quiet(0.05)};
    GameHarness::GameOptions options;
    options.backend = GameHarness::Backend::InProcessServer;
    game.PrepareGame(options);
    lp::Services::SetPrefs(std::make_shared<lp::SqlitePrefsStore>(file));
    const std::string uid = lp::testing::SeedResumedPlayer(game, RealFigures());
    ForgetAssetsInMemory();

    // The first run: the scene changes on the way home each refresh the copy.
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(5);
    ASSERT_EQ(PlayerAssetManagement::Instance().PlayerMoney, 608);
    ASSERT_TRUE(fs::exists(file.string() + ".backup"));
    // Later figures reach the file and the server but not the copy; then the file is cut to
    // nothing.
    PlayerAssetManagement::Instance().SetMoney(900, true);
    game.RunFrames(3);
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
    fs::resize_file(file, 0);

    // The next start: a new process with the damaged file.
    ForgetAssetsInMemory();
    Player::Instance().UID.clear();
    HttpClient::ResetServerPath();
    Server::Instance().IsConnectToServer = false;
    const int guestsBefore = game.CountLog(LogType::Error, "Invoke_CreateGuest");
    auto store = std::make_shared<lp::SqlitePrefsStore>(file);
    lp::Services::SetPrefs(store);
    EXPECT_EQ(game.CountLog(LogType::Error, "starts from its last good copy"), 1);
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene")) << "the life resumes, not a new one";
    game.Run(10);

    const auto& assets = PlayerAssetManagement::Instance();
    EXPECT_EQ(PlayerPrefsSafe::GetString(Global::PLAYER_UID), uid);
    EXPECT_EQ(assets.PlayerMoney, 608);
    EXPECT_DOUBLE_EQ(assets.PlayerHealth, 80);
    EXPECT_EQ(game.CountLog(LogType::Error, "Invoke_CreateGuest"), guestsBefore) << "no new guest";
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(data.path()))
        aside += entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0 &&
                 entry.path().string().find("-wal") == std::string::npos &&
                 entry.path().string().find("-shm") == std::string::npos;
    EXPECT_EQ(aside, 1) << "the damaged file is kept aside";
    lp::Services::SetPrefs(std::make_shared<lp::MemoryPrefsStore>());
}

}  // namespace
