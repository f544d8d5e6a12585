// A guest on the home screen against the stand-in server in this process: watches an advert in
// the shop, registers, renames, leaves the account and logs back in; the home then shows the
// account's money, the life goes on, and the server holds the device's push token.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GetDataJsonFormatInPlayerPrefs.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/DesktopAdvertSdk.h"
#include "platform/services/DesktopPushSdk.h"
#include "platform/services/Services.h"
#include "platform/services/TestDevice.h"
#include "platform/ui/InputField.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "server/GameServer.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameHarness;

constexpr const char* kShop = "HomePanels/ShopPanel/Panel/Wrapper/Content/ShopContent/";
constexpr const char* kEmail = "hero@mail.com";
constexpr const char* kPassword = "Secret 1";

class ShopAndAccountE2E : public ::testing::Test {
 protected:
    void SetUp() override {
        GameHarness::GameOptions options;
        options.backend = GameHarness::Backend::InProcessServer;
        game.PrepareGame(options);
        lp::Services::SetDevice(device);
        lp::Services::SetAdverts(std::make_shared<lp::DesktopAdvertSdk>());
        lp::Services::SetPush(std::make_shared<lp::DesktopPushSdk>(device->uniqueId));

        // A life that resumes on the home screen, before the guest account exists.
        PlayerPrefsSafe::SetString(PlayerConst::DEFAULT_SCENE, "HomeScene");
        PlayerPrefsSafe::SetString("Language", "en");
        PlayerAssetManagement::SavePlayerAsset stored;
        stored._money = 500;
        stored._health = 80;
        stored._characterlevel = 1;
        stored._clientsideData = R"({"DefaultScene":"HomeScene","MemoryLastStep":"finish"})";
        GetDataJsonFormatInPlayerPrefs::SaveDataOneElement(PlayerConst::PLAYER_ASSETS_DATA, stored);
    }

    nlohmann::json Account(const std::string& uid) {
        return nlohmann::json::parse(game.server().HandleBody("method=getUser&uid=" + uid).body);
    }
    std::string Uid() const { return PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID); }
    // Opens a sheet of the menu through the header's button and the menu entry.
    void OpenFromMenu(const std::string& entry) {
        ASSERT_TRUE(game.Tap("HomeCanvas/MenuBtnBurger"));
        game.Run(0.6);
        ASSERT_TRUE(game.Tap("MenuCanvas/MenuSheet/Body/" + entry));
        game.Run(0.9);
    }
    // A tap on the field, what it holds erased and the text typed, as the window sends them.
    void Fill(const std::string& sheet, const std::string& input, const std::string& text) {
        const std::string path = "MenuCanvas/" + sheet + "/Body/" + input;
        auto* field = game.Find(path)->GetComponent<lp::InputField>();
        ASSERT_TRUE(game.Tap(path)) << path;
        for (std::size_t i = 0; i < field->text().size(); ++i) game.engine().input().Backspace();
        game.engine().input().TextInput(text);
        game.engine().input().Submit();
        game.RunFrames(1);
        ASSERT_EQ(field->text(), text) << path;
    }

    GameHarness game;
    std::shared_ptr<lp::TestDevice> device = std::make_shared<lp::TestDevice>();
};

TEST_F(ShopAndAccountE2E, AdvertRegisterRenameLeaveAndLogIn) {
    game.StartGame();
    ASSERT_TRUE(game.RunUntilScene("HomeScene"));
    game.Run(3);
    const std::string uid = Uid();
    ASSERT_FALSE(uid.empty()) << "the guest account";
    auto& assets = PlayerAssetManagement::Instance();
    ASSERT_EQ(assets.PlayerMoney, 500);

    // The money counter's link opens the shop once the server is reachable; the advert there runs
    // its 3 s on the desktop overlay and pays 1500.
    game.Run(3);
    EXPECT_EQ(game.TextOf("HomeCanvas/Assets/Money/CountValue"), "500");
    ASSERT_TRUE(game.Tap("HomeCanvas/Assets/Money/MoneyLink"));
    game.Run(0.6);
    lp::GameObject* shop = game.Find("HomePanels/ShopPanel");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    ASSERT_TRUE(game.Tap(std::string(kShop) + "MoneyContext/AdsBlock/AdsButton"));
    EXPECT_TRUE(game.Exists("AdvertOverlay"));
    game.Run(3.5);
    EXPECT_FALSE(game.Exists("AdvertOverlay"));
    EXPECT_EQ(assets.PlayerMoney, 2000);
    EXPECT_EQ(game.TextOf(std::string(kShop) + "YourBalance/BalanceText"), "2,000");
    game.Run(2);
    EXPECT_EQ(game.TextOf("HomeCanvas/Assets/Money/CountValue"), "2,000");
    EXPECT_EQ(PlayerPrefsSafe::GetInt("player_save_ads_count"), 1);
    EXPECT_EQ(Account(uid)["data"]["money"], 2000);
    EXPECT_EQ(game.server().db().QueryInt(
                  "SELECT value FROM achievement_progress p JOIN users u ON u.id = p.user_id "
                  "WHERE u.uid = ? AND p.acategory_id = 20",
                  uid),
              1);
    shop->Find("Panel/Wrapper/SwiperWrapper")->GetComponent<SliderPanel>()->ClosePanel();
    game.Run(0.9);
    shop->SetActive(false);

    // The push token went out about 20 s after the guest existed.
    game.Run(20);
    EXPECT_EQ(Account(uid)["data"]["fcm_token"], lp::DesktopPushSdk::TokenFor(device->uniqueId));

    // Register: the menu's account entry leads to the bonus sheet of a player without an e-mail.
    OpenFromMenu("AccountButton");
    ASSERT_TRUE(game.Tap("MenuCanvas/BonusSheet/Body/RegisterButton"));
    game.Run(0.6);
    Fill("RegistrationSheet", "EmailInput", kEmail);
    Fill("RegistrationSheet", "PasswordInput", kPassword);
    Fill("RegistrationSheet", "ConfirmPasswordInput", kPassword);
    ASSERT_TRUE(game.Tap("MenuCanvas/RegistrationSheet/Body/RegisterButton"));
    game.Run(1);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_EMAIL), kEmail);
    EXPECT_EQ(Account(uid)["data"]["email"], kEmail);
    EXPECT_EQ(Uid(), uid);
    // The bonus sheet closed when the registration sheet opened, which closes once registered.
    EXPECT_FALSE(game.IsActive("MenuCanvas/BonusSheet/Body/BtnBurger"));
    EXPECT_FALSE(game.IsActive("MenuCanvas/RegistrationSheet/Body/BtnBurger"));

    // Rename on the account sheet, which the account entry opens now.
    OpenFromMenu("AccountButton");
    ASSERT_TRUE(game.IsActive("MenuCanvas/AccountSheet/Body/BtnBurger"));
    EXPECT_EQ(game.TextOf("MenuCanvas/AccountSheet/Body/EmailLabel"), kEmail);
    Fill("AccountSheet", "NameInput", "Hero");
    ASSERT_TRUE(game.Tap("MenuCanvas/AccountSheet/Body/SaveNameButton"));
    game.Run(0.5);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME), "Hero");
    EXPECT_EQ(Account(uid)["data"]["nickname"], "Hero");

    // Leave: the device forgets the player and offers the way back in.
    assets.AddMoney(250, true);
    game.Run(0.5);
    ASSERT_TRUE(game.Tap("MenuCanvas/AccountSheet/Body/ExitButton"));
    game.Run(1);
    EXPECT_EQ(Uid(), "");
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "en");
    EXPECT_EQ(assets.PlayerMoney, 0);
    EXPECT_EQ(Account(uid)["data"]["money"], 2250) << "the last push before the wipe";
    ASSERT_TRUE(game.IsActive("MenuCanvas/BonusSheet/Body/BtnBurger"));

    // Log in: the game restarts on the account and binds its server copy.
    ASSERT_TRUE(game.Tap("MenuCanvas/BonusSheet/Body/LoginButton"));
    game.Run(0.6);
    Fill("EnterToGameSheet", "EmailInput", kEmail);
    Fill("EnterToGameSheet", "PasswordInput", kPassword);
    ASSERT_TRUE(game.Tap("MenuCanvas/EnterToGameSheet/Body/LoginButton"));
    ASSERT_TRUE(game.RunUntilScene("MainScene", 5));
    ASSERT_TRUE(game.RunUntilScene("HomeScene", 10));
    game.Run(3);
    EXPECT_EQ(Uid(), uid);
    EXPECT_EQ(PlayerPrefsSafe::GetString(PlayerConst::PLAYER_NAME), "Hero");
    EXPECT_EQ(assets.PlayerMoney, 2250);
    EXPECT_EQ(game.TextOf("HomeCanvas/Assets/Money/CountValue"), "2,250");
    // The life goes on: no obituary for the wiped zeros, the economy runs on.
    game.Run(62);
    EXPECT_EQ(lp::SceneManager::ActiveSceneName(), "HomeScene");
    EXPECT_GE(assets.PlayerMoney, 2250 - 100);
    EXPECT_EQ(Account(uid)["data"]["fcm_token"], lp::DesktopPushSdk::TokenFor(device->uniqueId));
}

}  // namespace
