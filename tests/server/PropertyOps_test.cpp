// The property operations as the game uses them: the catalogue, the owned list with the
// catalogue's fields, purchases and sales booked as server-side operations, and one active item
// per division.
#include "OpsFixture.h"
#include "server/ServerSideOperations.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// Items of the built-in catalogue the cases use.
constexpr int kUsedCar = 1;      // transport, level 2, 3000 money
constexpr int kCityCar = 2;      // transport, level 5, 9000 money
constexpr int kElectricCar = 4;  // transport, level 10, 150 diamonds
constexpr int kSharedRoom = 11;  // real estate, level 1, 8000 money
// No price is given because the level alone refuses it: the players in these cases are level 12.
constexpr int kMansion = 20;     // real estate, level 30

// The helpers set up a player with exact means, send one property operation and read back what is
// owned and booked. Nothing here acknowledges a booking, so Bookings returns the full history of a
// case.
class PropertyOps : public OpsTest {
 protected:
    // Writes the balances directly into users, so they leave no booking behind and the expected
    // lists hold only what the case itself causes.
    std::string Player(int money, int diamonds, int level) {
        std::string uid = NewGuest();
        db().Run("UPDATE users SET money = ?, diamonds = ?, character_level_id = ? WHERE uid = ?", money,
                 diamonds, level, uid);
        return uid;
    }
    // Returns the operation's status. With a null active the field is left out of the request
    // altogether, as buying and selling need.
    int Op(const std::string& method, const std::string& uid, int property, const char* active = nullptr) {
        if (active)
            return Status(method,
                          {{"uid", uid}, {"property_id", std::to_string(property)}, {"active", active}});
        return Status(method, {{"uid", uid}, {"property_id", std::to_string(property)}});
    }
    json Owned(const std::string& uid) { return Call("getUserProperty", {{"uid", uid}}); }
    // The pending bookings as (money, diamonds) pairs.
    std::vector<std::pair<int, int>> Bookings(const std::string& uid) {
        std::vector<std::pair<int, int>> out;
        // The answer is kept in a named variable because looping over a part of the temporary
        // returned by Call could leave the loop with a dangling reference.
        const json answer = Call("getUserServerSideOperations", {{"uid", uid}});
        for (const json& row : answer["data"])
            out.emplace_back(row["money"].get<int>(), row["diamonds"].get<int>());
        return out;
    }
    // Returns 0 or 1 for an owned item and -1 for one not in the list, so "inactive" and "not
    // owned" stay distinct.
    int ActiveOf(const json& owned, int property) {
        for (const json& row : owned["data"])
            if (row["property_id"] == property) return row["active"].get<int>();
        return -1;
    }
};

TEST_F(PropertyOps, TheCatalogueIsTheBuiltInCopy) {
    json answer = Call("getProperty");
    ASSERT_EQ(answer["status"], 1);
    ASSERT_EQ(answer["data"].size(), 20u);
    EXPECT_EQ(answer["data"][0]["property_id"], 1);
    EXPECT_EQ(answer["data"][0]["property_division_acronym"], "chattels");
}

TEST_F(PropertyOps, PurchasesAreRefusedOrBookedOnce) {
    // The means are chosen around the steps: level 12 is below the mansion's 30, 3000 money is
    // short of 9000 but exactly pays for the used car, and 100 diamonds are short of 150.
    const std::string uid = Player(3000, 100, 12);
    struct Step {
        const char* what;
        int property;
        int status;
    };
    const Step steps[] = {
        {"unknown item", 999, -1},
        {"level too low", kMansion, -1},
        {"more than the money", kCityCar, -3},
        {"more than the diamonds", kElectricCar, -5},
        {"exactly the money", kUsedCar, 1},
        {"owned already: nothing booked", kUsedCar, 1},
        {"the booked price counts against the money", kSharedRoom, -3},
    };
    // The steps share one player and depend on their order: the used car has to be bought before
    // it can be owned already.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(Op("buyUserProperty", uid, step.property), step.status);
    }
    // One entry for seven attempts: neither the refusals nor the repeated purchase booked
    // anything.
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<int, int>>{{-3000, 0}}));
    EXPECT_EQ(Status("buyUserProperty", {{"uid", "nobody"}, {"property_id", "1"}}), -1);
    EXPECT_EQ(Status("buyUserProperty", {{"uid", uid}}), -1);

    json owned = Owned(uid);
    ASSERT_EQ(owned["data"].size(), 1u);
    // A row joins the player's own state, here active, with the item's catalogue fields. A new
    // purchase starts inactive.
    const json& row = owned["data"][0];
    EXPECT_EQ(row["property_id"], kUsedCar);
    EXPECT_EQ(row["active"], 0);
    EXPECT_EQ(row["property_acronym"], "used_car");
    EXPECT_EQ(row["property_division_acronym"], "chattels");
    EXPECT_EQ(row["price_money"], 3000);
    EXPECT_DOUBLE_EQ(row["bonus_free_time"].get<double>(), 0.3);
}

TEST_F(PropertyOps, UnreceivedGrantsCountAndDiamondItemsBookDiamonds) {
    const std::string uid = Player(0, 0, 12);
    // BookServerOperation takes the numeric users.id, so the uid is resolved first.
    auto player = db().QueryInt("SELECT id FROM users WHERE uid = ?", uid);
    ASSERT_TRUE(player);
    // The stored balances are 0, so only this pending grant can pay. It matches the two prices
    // exactly, 9000 money and 150 diamonds, and both purchases must pass at equality.
    lpserver::BookServerOperation(db(), *player, 9000, 150);
    EXPECT_EQ(Op("buyUserProperty", uid, kCityCar), 1);
    EXPECT_EQ(Op("buyUserProperty", uid, kElectricCar), 1);
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<int, int>>{{9000, 150}, {-9000, 0}, {0, -150}}));
}

// Unapplied bookings may leave the spendable money below 0; an item priced in diamonds only needs
// none of it.
TEST_F(PropertyOps, ADiamondItemNeedsNoMoney) {
    const std::string uid = Player(100, 200, 12);
    auto player = db().QueryInt("SELECT id FROM users WHERE uid = ?", uid);
    ASSERT_TRUE(player);
    // Spendable money becomes 100 - 500 = -400, which refuses the used car. The electric car costs
    // no money and 200 diamonds cover its 150, so it goes through.
    lpserver::BookServerOperation(db(), *player, -500, 0);
    EXPECT_EQ(Op("buyUserProperty", uid, kUsedCar), -3);
    EXPECT_EQ(Op("buyUserProperty", uid, kElectricCar), 1);
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<int, int>>{{-500, 0}, {0, -150}}));
}

TEST_F(PropertyOps, SalesBookTheCardsAmountOnlyForOwnedMoneyItems) {
    const std::string uid = Player(50000, 200, 12);
    ASSERT_EQ(Op("buyUserProperty", uid, kUsedCar), 1);
    ASSERT_EQ(Op("buyUserProperty", uid, kElectricCar), 1);
    EXPECT_EQ(Op("sellUserProperty", uid, kElectricCar), -1);  // diamond items are not sold
    EXPECT_EQ(Op("sellUserProperty", uid, 999), -1);
    // Selling a known item that isn't owned answers 1, like a repeated sale, while an id outside
    // the catalogue gives -1.
    EXPECT_EQ(Op("sellUserProperty", uid, kSharedRoom), 1);  // not owned: nothing booked
    EXPECT_EQ(Op("sellUserProperty", uid, kUsedCar), 1);
    EXPECT_EQ(Op("sellUserProperty", uid, kUsedCar), 1);  // sold already
    // 0.5 x 3000, as the settings give the coefficient.
    EXPECT_EQ(Bookings(uid), (std::vector<std::pair<int, int>>{{-3000, 0}, {0, -150}, {1500, 0}}));
    // The sold car has left the list, and the refused sale of the diamond item has left that one
    // owned.
    json owned = Owned(uid);
    ASSERT_EQ(owned["data"].size(), 1u);
    EXPECT_EQ(owned["data"][0]["property_id"], kElectricCar);
}

TEST_F(PropertyOps, OneActiveItemPerDivision) {
    const std::string uid = Player(100000, 0, 12);
    // The three cost 3000 + 9000 + 8000 = 20000, well within the 100000, so no purchase fails for
    // lack of money.
    for (int id : {kUsedCar, kCityCar, kSharedRoom}) ASSERT_EQ(Op("buyUserProperty", uid, id), 1);
    EXPECT_EQ(Op("setUserPropertyActive", uid, kUsedCar, "1"), 1);
    EXPECT_EQ(Op("setUserPropertyActive", uid, kSharedRoom, "1"), 1);
    // Activating the second car must switch off the first. The room was activated between the two,
    // so it would show if the switch reached beyond the car's division.
    EXPECT_EQ(Op("setUserPropertyActive", uid, kCityCar, "1"), 1);
    json owned = Owned(uid);
    EXPECT_EQ(ActiveOf(owned, kUsedCar), 0);
    EXPECT_EQ(ActiveOf(owned, kCityCar), 1);
    EXPECT_EQ(ActiveOf(owned, kSharedRoom), 1);  // the other division stays

    // An item can also be switched off directly, which leaves its division with no active item.
    EXPECT_EQ(Op("setUserPropertyActive", uid, kCityCar, "0"), 1);
    EXPECT_EQ(ActiveOf(Owned(uid), kCityCar), 0);
    EXPECT_EQ(Op("setUserPropertyActive", uid, 999, "1"), -1);
    // Only "0" and "1" are accepted as the active value.
    EXPECT_EQ(Op("setUserPropertyActive", uid, kCityCar, "2"), -1);
    EXPECT_EQ(Op("setUserPropertyActive", uid, kElectricCar, "1"), 1);  // not owned: nothing changes
    // Trying to activate the electric car must not add it to the list, so the three bought items
    // remain.
    EXPECT_EQ(Owned(uid)["data"].size(), 3u);
}

}  // namespace
