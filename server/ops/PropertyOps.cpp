// Property: the catalogue of transport and real estate, and each player's owned items with the
// one active item per division. Purchases and sales are booked as server-side operations, which
// the game fetches and applies itself; the price check counts the money and diamonds the game
// last pushed plus what is booked and not yet received.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"

namespace {

// Sells, buys back and activates property items for players. Each request is first resolved to a
// catalogue row, which supplies the price, level and division; user_property records only who owns
// what and whether it is active. Buying and selling never write the balance in users: they add
// bookings, which the price check counts until they are marked received. Repeating a finished
// purchase or sale answers 1 and books nothing more.
constexpr std::string_view kCatalogue = "property";

std::int64_t IntField(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number()) return 0;
    // Reading through double accepts whole numbers and decimals alike; 10.9 becomes 10.
    const double value = it->get<double>();
    // The bound keeps the cast below within the range of the integer type, where a larger value
    // would be undefined. Such values, infinities and NaN read as 0.
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
    return static_cast<std::int64_t>(value);
}

double NumberField(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::string TextField(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The catalogue row of the request's "property_id"; null when the field is bad or unknown.
nlohmann::json RequestRow(lpserver::OpRequest& req) {
    auto id = req.form.Int("property_id");
    if (!id || *id < 1) return nullptr;
    return lpserver::CatalogueRow(req.db, kCatalogue, "property_id", *id);
}

bool Owns(lpserver::Db& db, std::int64_t player, std::int64_t property) {
    return db.QueryInt("SELECT 1 FROM user_property WHERE user_id = ? AND property_id = ?", player, property)
        .has_value();
}

// What the player can spend: the balance last pushed plus the bookings not yet received.
struct Spendable {
    std::int64_t money = 0;
    std::int64_t diamonds = 0;
};

Spendable SpendableOf(lpserver::Db& db, std::int64_t player) {
    // Purchases are booked as negative amounts, so adding the pending sum lowers the balance: 1000
    // pushed with -300 pending leaves 700. Without it, a player could spend the same money again
    // before the game has applied the first purchase. The result may fall below 0.
    Spendable out;
    lpserver::Statement st = db.Query("SELECT money, diamonds FROM users WHERE id = ?", player);
    if (st.Step()) {
        out.money = st.Int(0);
        out.diamonds = st.Int(1);
    }
    // SUM over no rows is NULL in SQL; COALESCE turns that into 0 for a player with nothing
    // pending.
    lpserver::Statement pending = db.Query(
        "SELECT COALESCE(SUM(money), 0), COALESCE(SUM(diamonds), 0) FROM server_operations "
        "WHERE user_id = ? AND received = 0",
        player);
    if (pending.Step()) {
        out.money += pending.Int(0);
        out.diamonds += pending.Int(1);
    }
    return out;
}

// The sale amount as the game's card shows it: the single-precision product of the selling
// coefficient and the money price, without decimals.
std::int64_t SaleAmount(lpserver::Db& db, std::int64_t priceMoney) {
    // The coefficient stays 0 when the settings row, its server_settings object or the field is
    // missing. The sale amount is then 0 and nothing is booked.
    float coefficient = 0.0f;
    const nlohmann::json& rows = lpserver::CachedCatalogueRows(db, lpserver::kSettingsCatalogue);
    if (!rows.empty() && rows[0].contains("server_settings") && rows[0]["server_settings"].is_object())
        coefficient =
            static_cast<float>(NumberField(rows[0]["server_settings"], "property_selling_coefficient"));
    // The product must stay in float to match the game's card, as double could round differently.
    // For example, 0.5 times 2501 is 1250.5, which lround takes away from zero to 1251.
    const float amount = coefficient * static_cast<float>(priceMoney);
    if (!std::isfinite(amount) || amount < 0.0f) return 0;
    return std::lround(amount);
}

// The owned item with the catalogue's fields, as "getUserProperty" lists it.
nlohmann::json OwnedRecord(const nlohmann::json& row, std::int64_t active) {
    return {{"property_id", IntField(row, "property_id")},
            {"active", active},
            {"property_acronym", TextField(row, "property_acronym")},
            {"property_type_id", IntField(row, "property_type_id")},
            {"property_type_acronym", TextField(row, "property_type_acronym")},
            {"property_division_id", IntField(row, "property_division_id")},
            {"property_division_acronym", TextField(row, "property_division_acronym")},
            {"lifestyle_acronym", TextField(row, "lifestyle_acronym")},
            {"opens_character_level", IntField(row, "opens_character_level")},
            {"price_money", IntField(row, "price_money")},
            {"price_diamonds", NumberField(row, "price_diamonds")},
            {"bonus_money", NumberField(row, "bonus_money")},
            {"bonus_free_time", NumberField(row, "bonus_free_time")},
            {"bonus_health", NumberField(row, "bonus_health")}};
}

}  // namespace

LPSERVER_FEATURE(Property) {
    using namespace lpserver;
    SeedCatalogue(server, kCatalogue, "data/Property.json");
    // UNIQUE allows a player one copy of each item. The rule of one active item per division is
    // not in the table, since the division is known only from the catalogue; setUserPropertyActive
    // applies it.
    server.db().Migrate("user_property", {
                                             "CREATE TABLE user_property ("
                                             "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                             "  user_id INTEGER NOT NULL,"
                                             "  property_id INTEGER NOT NULL,"
                                             "  active INTEGER NOT NULL DEFAULT 0,"
                                             "  UNIQUE (user_id, property_id))",
                                         });

    server.RegisterOperation("getProperty",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kCatalogue)); });

    server.RegisterOperation("getUserProperty", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        // Ordering by row id lists the items in the order they were bought.
        Statement st = req.db.Query(
            "SELECT property_id, active FROM user_property WHERE user_id = ? ORDER BY id", *player);
        while (st.Step()) {
            nlohmann::json row = CatalogueRow(req.db, kCatalogue, "property_id", st.Int(0));
            if (!row.is_object()) continue;  // an item the catalogue dropped
            rows.push_back(OwnedRecord(row, st.Int(1)));
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("buyUserProperty", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        nlohmann::json row = RequestRow(req);
        if (!player || !row.is_object()) return Status(-1);
        const std::int64_t property = IntField(row, "property_id");
        const auto level = req.db.QueryInt("SELECT character_level_id FROM users WHERE id = ?", *player);
        if (level.value_or(0) < IntField(row, "opens_character_level")) return Status(-1);
        // This comes before the price check, so a repeated purchase succeeds even if the player
        // could no longer afford the item, and is not charged twice.
        if (Owns(req.db, *player, property)) return Status(1);
        // A negative catalogue price counts as 0; negated for the booking, it would otherwise pay
        // the player.
        const std::int64_t priceMoney = std::max<std::int64_t>(IntField(row, "price_money"), 0);
        const std::int64_t priceDiamonds = std::max<std::int64_t>(IntField(row, "price_diamonds"), 0);
        const Spendable spendable = SpendableOf(req.db, *player);
        // A price of nothing needs nothing, even while unapplied bookings leave a balance below 0.
        if (priceMoney > 0 && priceMoney > spendable.money) return Status(-3);
        // Money is checked first, so a player short of both gets -3 and not -5.
        if (priceDiamonds > 0 && priceDiamonds > spendable.diamonds) return Status(-5);
        if (priceMoney > 0 || priceDiamonds > 0)
            BookServerOperation(req.db, *player, -priceMoney, -priceDiamonds);
        // A new item starts inactive and replaces nothing in its division until
        // setUserPropertyActive is called for it.
        req.db.Run("INSERT INTO user_property (user_id, property_id, active) VALUES (?, ?, 0)", *player,
                   property);
        return Status(1);
    });

    server.RegisterOperation("sellUserProperty", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        nlohmann::json row = RequestRow(req);
        if (!player || !row.is_object()) return Status(-1);
        // Items bought for diamonds are not for sale.
        if (NumberField(row, "price_diamonds") != 0.0) return Status(-1);
        const std::int64_t property = IntField(row, "property_id");
        // A repeated sale ends here with 1, because the first one removed the row; the amount is
        // booked once.
        if (!Owns(req.db, *player, property)) return Status(1);
        // Deleting the row also drops its active flag. No other item of the division is made
        // active in its place.
        req.db.Run("DELETE FROM user_property WHERE user_id = ? AND property_id = ?", *player, property);
        const std::int64_t amount = SaleAmount(req.db, IntField(row, "price_money"));
        if (amount > 0) BookServerOperation(req.db, *player, amount, 0);
        return Status(1);
    });

    server.RegisterOperation("setUserPropertyActive", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        nlohmann::json row = RequestRow(req);
        auto active = req.form.Int("active");
        // The value is tested for presence before it is dereferenced, and only 0 and 1 pass, so
        // the column holds no other number.
        if (!player || !row.is_object() || !active || (*active != 0 && *active != 1)) return Status(-1);
        const std::int64_t property = IntField(row, "property_id");
        if (!Owns(req.db, *player, property)) return Status(1);
        if (*active == 1) {
            // The other items of the same division stop being active.
            const std::int64_t division = IntField(row, "property_division_id");
            Statement st = req.db.Query(
                "SELECT property_id FROM user_property WHERE user_id = ? AND active = 1", *player);
            // The ids are collected first and updated after the loop, so the rows the open query
            // is still reading do not change under it.
            std::vector<std::int64_t> others;
            while (st.Step()) {
                const std::int64_t other = st.Int(0);
                if (other == property) continue;
                nlohmann::json otherRow = CatalogueRow(req.db, kCatalogue, "property_id", other);
                // An active item that is no longer in the catalogue has no known division and is
                // left as it is.
                if (otherRow.is_object() && IntField(otherRow, "property_division_id") == division)
                    others.push_back(other);
            }
            for (std::int64_t other : others)
                req.db.Run("UPDATE user_property SET active = 0 WHERE user_id = ? AND property_id = ?",
                           *player, other);
        }
        // For a request of 0 this is the only change. For 1 it follows the clearing of the
        // division, so the chosen item ends up as the active one.
        req.db.Run("UPDATE user_property SET active = ? WHERE user_id = ? AND property_id = ?", *active,
                   *player, property);
        return Status(1);
    });
}
