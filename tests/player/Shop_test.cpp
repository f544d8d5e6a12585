// The shop panel: tabs and balance, the advert reward with and without the game setting, the
// reward label's number format across a language change, and a reward that outlives its panel.

#include <string>

#include "core/GameSettings.h"
#include "core/SelectLanguage.h"
#include "player/ShopPanel.h"
#include "player/ShopSwitchingCurrency.h"
#include "tests/player/MenuWorld.h"

namespace {

using Outcome = lp::ScriptedAdvertSdk::ShowOutcome;

// Builds the shop on its own canvas beside the menu and keeps a video loaded, so a test can tap
// the advert button straight away. Paths given to its helpers are relative to ShopContent.
class ShopWorld : public menutest::MenuWorld {
 public:
    // The scene is built by a function handed to the base class, which is constructed before any
    // member of this class. The function therefore captures the reward by value and uses no
    // member. The setting is stored before the panel is built, so the reward label can show it
    // from the start.
    explicit ShopWorld(int adFreeReward = 0)
        : MenuWorld([adFreeReward] {
              GameSettingsModel::ServerSettings settings;
              settings.ad_free_reward = adFreeReward;
              GameSettings::Instance()->UpdateDataInFile(settings);
              lp::GameObject* canvas = uikit::Canvas("ShopCanvas");
              lp::GameObject* body = uikit::Rect("Body", canvas, {0.5f, 0.5f}, {1080, 1920});
              ShopPanel::Build(body);
              lp::GameObject::Create("AppodealInitialization")->AddComponent<AppodealInitialization>();
          }) {
        // Runs after the base constructor has returned.
        adverts->LoadVideo();
    }
    std::string Text(const std::string& path) const {
        return game.TextOf("ShopCanvas/Body/ShopContent/" + path);
    }
    bool ShopShown(const std::string& path) const {
        return game.IsActive("ShopCanvas/Body/ShopContent/" + path);
    }
    bool TapShop(const std::string& path) { return game.Tap("ShopCanvas/Body/ShopContent/" + path); }
    ShopSwitchingCurrency* Shop() const {
        return game.Find("ShopCanvas/Body/ShopContent")->GetComponent<ShopSwitchingCurrency>();
    }
};

PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }

// A setting of 0 counts as not set and pays 1500; 2000 is paid as it stands. Each row gets a new
// world because the setting goes in while the scene is built.
TEST(Shop, AWatchedAdvertPaysTheSettingOrFifteenHundred) {
    const struct {
        int setting;
        int paid;
    } rows[] = {{0, 1500}, {2000, 2000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        ShopWorld world(row.setting);
        Assets().PlayerMoney = 100;
        world.game.RunFrames(1);
        EXPECT_EQ(world.Text("MoneyContext/AdsBlock/Reward"), row.paid == 1500 ? "1,500" : "2,000");
        ASSERT_TRUE(world.TapShop("MoneyContext/AdsBlock/AdsButton"));
        // No frame runs between the tap and these checks, so both the payment and the balance text
        // must be up to date when the tap returns: 100 + 1500 shows as 1,600.
        EXPECT_EQ(Assets().PlayerMoney, 100 + row.paid);
        EXPECT_EQ(world.Text("YourBalance/BalanceText"), row.paid == 1500 ? "1,600" : "2,100");
        EXPECT_EQ(world.adverts->shownPlacements().size(), 1u);
        // Exactly one line is expected for registering the reward and one for paying it, so a
        // double payment would show here as well as in the balance.
        EXPECT_EQ(world.game.CountLog(lp::LogType::Info,
                                      "Добавление_типа_награды: Shop: " + std::to_string(row.paid)),
                  1);
        EXPECT_EQ(world.game.CountLog(lp::LogType::Info,
                                      "Выдача_награды_в ServerAddMoney:  " + std::to_string(row.paid)),
                  1);
    }
}

TEST(Shop, AnAdvertClosedEarlyOrMissingPaysNothing) {
    ShopWorld world;
    Assets().PlayerMoney = 100;
    world.adverts->QueueShowOutcome(Outcome::ClosedEarly);
    // Closing early still uses up the loaded video, which is why the second tap finds none and
    // leads to the snackbar.
    world.TapShop("MoneyContext/AdsBlock/AdsButton");
    EXPECT_EQ(Assets().PlayerMoney, 100);
    world.TapShop("MoneyContext/AdsBlock/AdsButton");  // no video loaded now
    world.game.RunFrames(1);
    EXPECT_EQ(Assets().PlayerMoney, 100);
    EXPECT_EQ(world.SnackbarText(), "The advert is still loading, try again");
}

TEST(Shop, TheTabsSwitchTheBalanceAndTheAdvertOffer) {
    ShopWorld world;
    Assets().PlayerMoney = 1234567;
    Assets().PlayerDiamonds = 42;
    // The balance text is refreshed once per second, so 1.1 seconds take in one refresh after the
    // money was set directly.
    world.game.Run(1.1);
    EXPECT_TRUE(world.ShopShown("MoneyContext/AdsBlock"));
    EXPECT_TRUE(world.ShopShown("YourBalance/MoneyIcon"));
    EXPECT_FALSE(world.ShopShown("DiamondsContext"));
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "1,234,567");

    ASSERT_TRUE(world.TapShop("DiamondsTab"));
    EXPECT_FALSE(world.ShopShown("MoneyContext/AdsBlock"));
    EXPECT_FALSE(world.ShopShown("YourBalance/MoneyIcon"));
    EXPECT_TRUE(world.ShopShown("YourBalance/DiamondIcon"));
    EXPECT_TRUE(world.ShopShown("DiamondsContext"));
    // The tab change itself rewrites the balance; no time passes before this check, so it does not
    // rely on the periodic refresh.
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "42");
    ShopSwitchingCurrency* shop = world.Shop();
    // The open tab's name takes the active colour and the other turns white. Icons are told apart
    // by opacity instead: 0.55 for the closed tab, 1 for the open one.
    EXPECT_EQ(shop->_diamondsNameText->color(), ShopSwitchingCurrency::kActiveColor);
    EXPECT_EQ(shop->_moneyNameText->color(), lp::Color::white());
    EXPECT_FLOAT_EQ(shop->_openMoneyContextIcon->alpha(), 0.55f);
    EXPECT_FLOAT_EQ(shop->_openDiamondContextIcon->alpha(), 1.0f);

    ASSERT_TRUE(world.TapShop("MoneyTab"));
    EXPECT_TRUE(world.ShopShown("MoneyContext/AdsBlock"));
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "1,234,567");
}

// The separator comes from the selected language: comma at first, space for ru, dot for pt.
TEST(Shop, TheBalanceFollowsOncePerSecondInTheLanguagesNumbers) {
    ShopWorld world;
    Assets().PlayerMoney = 1234567;
    world.game.Run(1.1);
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "1,234,567");
    menutest::MenuWorld::SelectLanguage("ru");
    Assets().PlayerMoney = 7654321;
    world.game.Run(1.1);
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "7 654 321");
    // The money stays the same here, so the text can change only because the language did.
    menutest::MenuWorld::SelectLanguage("pt");
    world.game.Run(1.1);
    EXPECT_EQ(world.Text("YourBalance/BalanceText"), "7.654.321");
}

TEST(Shop, TheRewardLabelFollowsALanguageChange) {
    ShopWorld world;
    EXPECT_EQ(world.Text("MoneyContext/AdsBlock/Reward"), "1,500");
    // The language sheet's buttons.
    auto* select = world.game.Find("MenuCanvas/LanguageSheet/Body")->GetComponent<SelectLanguage>();
    // Called directly, and the label and caption must change within the call, as no frame follows.
    // The later tap on Ru goes through the real button and also checks that the choice is stored.
    select->ChangeLanguage("pt");
    EXPECT_EQ(world.Text("MoneyContext/AdsBlock/Reward"), "1.500");
    EXPECT_EQ(world.Text("MoneyContext/AdsBlock/Caption"), "Assista a um anúncio e ganhe");
    world.OpenSheet("LanguageSheet");
    ASSERT_TRUE(world.Tap("LanguageSheet/Body/Ru"));
    EXPECT_EQ(world.Text("MoneyContext/AdsBlock/Reward"), "1 500");
    EXPECT_EQ(PlayerPrefsSafe::GetString("Language"), "ru");
}

TEST(Shop, ARewardThatOutlivesItsPanelIsStillPaid) {
    ShopWorld world;
    Assets().PlayerMoney = 100;
    // The early close pays nothing but leaves the reward registered with the advert wrapper, which
    // is the state this test needs.
    world.adverts->QueueShowOutcome(Outcome::ClosedEarly);
    world.TapShop("MoneyContext/AdsBlock/AdsButton");
    // The shop's scene goes; the wrapper survives with the reward still pending.
    world.game.LoadScene("MainScene");
    EXPECT_FALSE(world.game.Exists("ShopCanvas"));
    // Without a pending reward the next advert would have nothing to pay, so this is checked
    // before showing one.
    ASSERT_TRUE(AppodealInitialization::HasEndAdsRewardEvent());
    // The first show used up the loaded video, so another is needed.
    world.adverts->LoadVideo();
    AppodealInitialization::Instance().OneShowAdvertising();
    // The advert is shown with no shop panel present, and the reward registered earlier is paid:
    // 100 + 1500 = 1600.
    EXPECT_EQ(Assets().PlayerMoney, 1600);
}

}  // namespace
