// The property sheet: tabs and their refresh, the cards' order, states, prices, bonuses and level
// line, the buttons' connection state, and the home-screen pictures of the active items.
#include <gtest/gtest.h>

#include "PropertyWorld.h"
#include "platform/services/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using namespace proptest;

// Each test starts with the sheet's scene built but the sheet not yet opened, so what it owns or
// sets before Open is what the first rendering shows. The helpers look objects up by path on each
// call, because a rendering can replace the card objects and leave older pointers stale.
class PropertySheet : public ::testing::Test {
 protected:
    std::vector<std::string> CardNames(const std::string& content) const {
        std::vector<std::string> names;
        if (lp::GameObject* list = world.game.Find(kList + content))
            for (lp::GameObject* card : list->children()) names.push_back(card->name());
        return names;
    }
    float ListY() const {
        return world.game.Find(kList)->GetComponent<lp::RectTransform>()->anchoredPosition().y;
    }
    void ScrollTo(float y) {
        auto* rect = world.game.Find(kList)->GetComponent<lp::RectTransform>();
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
    bool Shown(int id, const std::string& part) const { return world.Shown(world.Card(id) + "/" + part); }
    std::string Text(int id, const std::string& part) const {
        return world.game.TextOf(world.Card(id) + "/" + part);
    }
    bool Usable(int id, const std::string& button) const {
        lp::GameObject* object = world.game.Find(world.Card(id) + "/" + button);
        return object && object->GetComponent<lp::Button>()->interactable();
    }
    // Empty both for a missing object and for an image without a sprite.
    std::string Sprite(const std::string& path) const {
        lp::GameObject* object = world.game.Find(path);
        return object ? object->GetComponent<lp::Image>()->sprite() : "";
    }
    PropertyWorld world;
};

TEST_F(PropertySheet, OpeningShowsTransportAndTabsScrollOnlyWhenTheyChange) {
    world.Open();
    EXPECT_TRUE(world.Shown(kList + "Transport"));
    EXPECT_FALSE(world.Shown(kList + "Realty"));
    // By opening level, equal levels in catalogue order.
    EXPECT_EQ(CardNames("Transport"),
              (std::vector<std::string>{"Property_1", "Property_2", "Property_4", "Property_8"}));
    EXPECT_TRUE(CardNames("Realty").empty());

    // The offset has to be non-zero first, or the reset to 0 on a tab change would go unseen.
    ScrollTo(400);
    world.Panel()->OpenTabProperty();
    EXPECT_EQ(ListY(), 0);
    EXPECT_EQ(CardNames("Realty"), (std::vector<std::string>{"Property_11", "Property_17"}));
    EXPECT_TRUE(CardNames("Transport").empty());
    world.game.RunFrames(1);
    EXPECT_TRUE(world.Shown(kList + "Realty"));

    // The same tab again does nothing while no refresh is pending.
    lp::GameObject* card = world.game.Find(world.Card(11));
    world.Panel()->OpenTabProperty();
    // The same pointer means the card was not rebuilt; a rendering would have put a new object at
    // this path.
    EXPECT_EQ(world.game.Find(world.Card(11)), card);

    // Reopened on the real-estate tab: back to transport, at the top.
    world.shell.panel->SetActive(false);
    // Scrolling while the panel is inactive sets the position the next opening finds: 300 goes to
    // 0 because the tab changes back, while 250 below survives because transport is already the
    // open tab.
    ScrollTo(300);
    world.Open();
    EXPECT_TRUE(world.Shown(kList + "Transport"));
    EXPECT_EQ(ListY(), 0);

    // Reopened on transport: rendered again, where it was scrolled to.
    world.shell.panel->SetActive(false);
    ScrollTo(250);
    card = world.game.Find(world.Card(2));
    world.Open();
    EXPECT_EQ(ListY(), 250);
    EXPECT_NE(world.game.Find(world.Card(2)), card);
}

// Level 5 is below the opening levels of items 4 (10) and 8 (12). Item 4 is owned, so its card
// offers selection in spite of the level; item 8 is not, so it shows the lock.
TEST_F(PropertySheet, CardStates) {
    PlayerAssetManagement::Instance().PlayerLevel = 5;
    Own(2, 1);
    Own(1, 0);
    Own(4, 0);
    world.Open();
    struct Case {
        const char* what;
        int id;
        bool buy, offBuy, sell, select, marker;
    };
    const Case cases[] = {
        {"owned active", 2, false, false, true, false, true},
        {"owned inactive", 1, false, false, true, true, false},
        {"owned diamond item: never sold", 4, false, false, false, true, false},
        {"level too low", 8, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Shown(c.id, "BuyBtn"), c.buy);
        EXPECT_EQ(Shown(c.id, "OffBuyBtn"), c.offBuy);
        EXPECT_EQ(Shown(c.id, "SellBtn"), c.sell);
        EXPECT_EQ(Shown(c.id, "SelectedBtn"), c.select);
        EXPECT_EQ(Shown(c.id, "SelectedElement"), c.marker);
    }
    EXPECT_EQ(world.game.Find(world.Card(2))->GetComponent<lp::Image>()->color(),
              OpenPropertyPanel::kCardActive);

    // Level too low: the lock with its price, a red circle and the level in red.
    world.Panel()->OpenTabProperty();
    // Item 17 opens at level 18 and item 11 at level 1, so at level 5 one card shows the lock and
    // the other the buy button.
    EXPECT_FALSE(Shown(17, "BuyBtn"));
    EXPECT_TRUE(Shown(17, "OffBuyBtn"));
    EXPECT_EQ(Text(17, "OffBuyBtn/BlockIcon/MoneyBlock/Value"), "250,000");
    EXPECT_TRUE(Shown(17, "LevelBlock/RedCircle"));
    EXPECT_FALSE(Shown(17, "LevelBlock/FullLevelProgressImage"));
    EXPECT_EQ(Text(17, "LevelBlock/LevelProgress"), "<color=#e5484d>5</color> / 18");
    EXPECT_TRUE(Shown(11, "BuyBtn"));
    EXPECT_EQ(Text(11, "LevelBlock/LevelProgress"), "5 / 1");
    EXPECT_TRUE(Shown(11, "LevelBlock/FullLevelProgressImage"));
}

TEST_F(PropertySheet, PricesAndBonuses) {
    Own(1, 0);
    world.Open();
    EXPECT_EQ(Text(1, "SellBtn/Value"), "1,500");  // 0.5 x 3000
    EXPECT_EQ(Text(2, "BuyBtn/BlockIcon/MoneyBlock/Value"), "9,000");
    EXPECT_FALSE(Shown(2, "BuyBtn/BlockIcon/DiamondsBlock"));
    EXPECT_EQ(Text(4, "BuyBtn/BlockIcon/DiamondsBlock/Value"), "150");
    EXPECT_FALSE(Shown(4, "BuyBtn/BlockIcon/MoneyBlock"));

    // Free time 0.5 green without suffix, money -4 red per minute, no health marker.
    EXPECT_EQ(Text(2, "AssetsActive/Time/Value"), "0.5");
    EXPECT_EQ(Sprite(world.Card(2) + "/AssetsActive/Time/Icon"), OpenPropertyPanel::kGreenRect);
    EXPECT_EQ(Text(2, "AssetsActive/Money/Value"), "-4/min");
    EXPECT_EQ(Sprite(world.Card(2) + "/AssetsActive/Money/Icon"), OpenPropertyPanel::kRedRect);
    EXPECT_FALSE(Shown(2, "AssetsActive/Live"));
    EXPECT_EQ(Text(2, "TitleText"), "City car");
    // A single-precision health of -0.01 reads as the player writes it.
    EXPECT_EQ(Text(1, "AssetsActive/Live/Value"), "-0.01/min");
    EXPECT_EQ(Sprite(world.Card(1) + "/AssetsActive/Live/Icon"), OpenPropertyPanel::kRedRect);
    EXPECT_EQ(Text(1, "AssetsActive/Time/Value"), "0.3");
}

TEST_F(PropertySheet, TheBuyAndSellButtonsFollowTheConnection) {
    Own(1, 0);
    world.Open();
    EXPECT_TRUE(Usable(2, "BuyBtn"));
    EXPECT_FALSE(Shown(2, "BuyBtn/NoConnect"));
    Server::Instance().IsConnectToServer = false;
    // The change reaches the buttons as game time runs; 1.1 seconds is the time they are given to
    // follow it.
    world.game.Run(1.1);
    EXPECT_FALSE(Usable(2, "BuyBtn"));
    EXPECT_FALSE(Usable(1, "SellBtn"));
    EXPECT_TRUE(Shown(2, "BuyBtn/NoConnect"));
    EXPECT_TRUE(Shown(1, "SellBtn/NoConnect"));
    Server::Instance().IsConnectToServer = true;
    world.game.Run(1.1);
    EXPECT_TRUE(Usable(1, "SellBtn"));
}

TEST_F(PropertySheet, TheDiamondItemGoesThroughTheConfirmation) {
    // Item 4 opens at level 10, so at the world's starting level of 5 its card would show the lock
    // instead of a buy button to tap.
    PlayerAssetManagement::Instance().PlayerLevel = 10;
    world.http->Answer("buyUserProperty", R"({"status":1})");
    world.Open();
    ScrollTo(600);  // the third card
    world.game.RunFrames(1);
    ASSERT_TRUE(world.game.Tap(world.Card(4) + "/BuyBtn"));
    EXPECT_EQ(world.confirmPrice, 150);
    EXPECT_EQ(world.http->CountFor("buyUserProperty"), 0);
    ASSERT_TRUE(world.confirmAction);
    world.confirmAction();
    world.game.RunFrames(4);
    EXPECT_EQ(world.http->CountFor("buyUserProperty"), 1);
    EXPECT_TRUE(Shown(4, "SelectedBtn"));  // re-rendered as owned
}

TEST_F(PropertySheet, TheSaleIsConfirmedFirst) {
    world.http->Answer("sellUserProperty", R"({"status":1})");
    Own(1, 0);
    world.Open();
    ASSERT_TRUE(world.game.Tap(world.Card(1) + "/SellBtn"));
    world.game.Run(1.1);
    const std::string popup = "HomePanels/PropertyPanel/Panel/Wrapper/PropertyConfirmPrice";
    EXPECT_EQ(world.game.TextOf(popup + "/Name"), "Used hatchback");
    EXPECT_EQ(world.http->CountFor("sellUserProperty"), 0);
    ASSERT_TRUE(world.game.Tap(popup + "/ConfirmButton"));
    world.game.RunFrames(4);
    EXPECT_EQ(world.http->CountFor("sellUserProperty"), 1);
    // The sold item leaves the directory, and the card returns to a buy button because level 5
    // still meets item 1's opening level of 2.
    EXPECT_FALSE(PropertyDirectory::Instance().UserProperty.Contains(1));
    EXPECT_TRUE(Shown(1, "BuyBtn"));
}

TEST_F(PropertySheet, SelectingAnOwnedItemPutsItInUseOnTheCardAndTheHomeScreen) {
    SetTraining(kCarLife, true, false);
    Own(2, 1);
    Own(1, 0);
    world.Open();
    ASSERT_TRUE(world.game.Tap(world.Card(1) + "/SelectedBtn"));
    world.game.RunFrames(2);
    EXPECT_TRUE(Shown(1, "SelectedElement"));
    EXPECT_TRUE(Shown(2, "SelectedBtn"));
    EXPECT_TRUE(world.Shown(kPictures + "GroundTransport"));
    // Two items change state, 1 into use and 2 out of it, and two requests are counted.
    EXPECT_EQ(world.http->CountFor("setUserPropertyActive"), 2);
}

TEST_F(PropertySheet, HomePicturesShowTheActiveItems) {
    const std::string folder = "HomeScene/Property/HomeScene/";
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> owned;
        bool house, ground, air;
        // One field serves both transport images, as no case shows ground and air together.
        std::string housePicture, transportPicture;
    };
    const Case cases[] = {
        {"nothing active", {{1, 0}, {11, 0}}, false, false, false, "", ""},
        {"a car and a flat", {{1, 1}, {11, 1}}, true, true, false, "shared_room", "used_car"},
        {"a helicopter shows in the air", {{8, 1}}, false, false, true, "", "helicopter"},
    };
    // A shown picture is drawn: its sprite, untinted and opaque.
    const auto drawn = [&](const std::string& image, const std::string& picture) {
        // ASSERT_NE leaves just this lambda, so a missing image fails its own check and the
        // remaining cases still run.
        lp::GameObject* object = world.game.Find(kPictures + image);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent<lp::Image>()->sprite(), folder + picture);
        EXPECT_EQ(object->GetComponent<lp::Image>()->color(), lp::Color::white());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Items left from the previous case would keep their pictures, so the directory starts
        // empty each time; the catalogue stays.
        PropertyDirectory::Instance().UserProperty.Clear();
        for (const auto& [id, active] : c.owned) Own(id, active);
        OpenPropertyPanel::RefreshPictures();
        world.game.RunFrames(1);
        EXPECT_EQ(world.Shown(kPictures + "House"), c.house);
        EXPECT_EQ(world.Shown(kPictures + "GroundTransport"), c.ground);
        EXPECT_EQ(world.Shown(kPictures + "AirTransport"), c.air);
        if (c.house) drawn("House", c.housePicture);
        if (c.ground) drawn("GroundTransport", c.transportPicture);
        if (c.air) drawn("AirTransport", c.transportPicture);
    }
    // A name without a picture gives an empty image, not a blank box.
    PropertyDirectory::Instance().PropertyData.At(11).property_icon_name = "no_such_picture";
    // The directory still holds the helicopter from the last case; the active flat 11 brings the
    // house picture back into play with the name just changed.
    Own(11, 1);
    OpenPropertyPanel::RefreshPictures();
    world.game.RunFrames(1);
    EXPECT_EQ(Sprite(kPictures + "House"), "");
    EXPECT_EQ(world.game.Find(kPictures + "House")->GetComponent<lp::Image>()->color().a, 0.0f);
}

TEST_F(PropertySheet, TheCardsDrawTheirPictures) {
    world.Open();
    lp::Image* icon = world.game.Find(world.Card(1) + "/Icon")->GetComponent<lp::Image>();
    EXPECT_EQ(icon->sprite(), "HomeScene/Property/PropertyScene/used_car");
    EXPECT_EQ(icon->color(), lp::Color::white());
}

TEST(PropertyPictures, OneRoutineWaitsForTheCatalogueAndFillsTheLatestPictures) {
    PropertyWorld world(false);
    // The hold has to be in place before the scene is built, or the catalogue could arrive early
    // and leave the refreshes nothing to wait for.
    world.http->Hold("getProperty");
    world.Build();
    ASSERT_FALSE(LoadProperty::IsLoadProperty);
    PropertyDirectory::Instance().UserProperty.Clear();
    // Filled by hand without a type id, since the catalogue that Own would take it from has not
    // arrived.
    UserPropertyModel::Data car;
    car.property_id = 1;
    car.active = 1;
    PropertyDirectory::Instance().UserProperty.Set(1, car);
    // Five refreshes pile up before the catalogue exists; two seconds later no picture is shown,
    // and one release of the answer is enough to fill it.
    for (int i = 0; i < 5; ++i) OpenPropertyPanel::RefreshPictures();
    world.game.Run(2);
    EXPECT_FALSE(world.Shown(kPictures + "GroundTransport"));
    world.http->ReleaseHeld("getProperty");
    world.game.Run(1);
    EXPECT_TRUE(LoadProperty::IsLoadProperty);
    EXPECT_TRUE(world.Shown(kPictures + "GroundTransport"));
}

TEST(PropertyPictures, APendingRefreshSurvivesItsPicturesBeingDestroyed) {
    PropertyWorld world(false);
    world.http->Hold("getProperty");
    world.Build();
    OpenPropertyPanel::RefreshPictures();
    // Both the pictures and the panel go while the refresh still waits for the held answer, so on
    // release it must cope with images that no longer exist. The catalogue load has to finish all
    // the same.
    lp::Destroy(world.game.Find("HomeCanvas"));
    lp::Destroy(world.shell.panel.get());
    world.game.RunFrames(2);
    world.http->ReleaseHeld("getProperty");
    world.game.Run(1);
    EXPECT_TRUE(LoadProperty::IsLoadProperty);
    OpenPropertyPanel::RefreshPictures();  // nothing registered any more
}

TEST(PropertyNumbers, SaleAmounts) {
    // 0.5 x 3001 is 1500.5 and gives 1501, where rounding halves to even would give 1500. 0.3f is
    // slightly above 0.3, yet 1000 times it still gives exactly 300. A negative coefficient gives
    // 0 rather than a negative payout.
    EXPECT_EQ(PropertySaleAmount(0.5f, 3000), 1500);
    EXPECT_EQ(PropertySaleAmount(0.5f, 3001), 1501);
    EXPECT_EQ(PropertySaleAmount(0.3f, 1000), 300);
    EXPECT_EQ(PropertySaleAmount(-1.0f, 1000), 0);
}

}  // namespace
