// Progress per achievement category ("getUserACategoryProgress", "setUserACategoryProgress");
// category 19 is the IQ record, 20 the count of watched adverts.
#include "server/GameServer.h"
#include "server/Players.h"

namespace {
// Inclusive upper bound: category 1000 is stored, 1001 is refused with -1.
constexpr std::int64_t kMaxCategory = 1000;
// The largest signed 32-bit integer, also inclusive, so a stored value still fits an int on the
// reading side.
constexpr std::int64_t kMaxValue = 2147483647;
}  // namespace

LPSERVER_FEATURE(AchievementProgress) {
    using namespace lpserver;
    // The composite primary key allows one row per player and category, and the ON CONFLICT clause
    // in the setter depends on exactly this pair.
    server.db().Migrate("achievement_progress", {
                                                    "CREATE TABLE achievement_progress ("
                                                    "  user_id INTEGER NOT NULL,"
                                                    "  acategory_id INTEGER NOT NULL,"
                                                    "  value INTEGER NOT NULL DEFAULT 0,"
                                                    "  PRIMARY KEY (user_id, acategory_id))",
                                                });

    // A player who has reported nothing yet gets an empty array with status 1, not an error.
    server.RegisterOperation("getUserACategoryProgress", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        Statement st = req.db.Query(
            "SELECT acategory_id, value FROM achievement_progress WHERE user_id = ? "
            "ORDER BY acategory_id",
            *player);
        while (st.Step()) rows.push_back({{"acategory_id", st.Int(0)}, {"value", st.Int(1)}});
        return StatusData(1, std::move(rows));
    });

    // Progress only grows: a late or repeated report never lowers what is stored.
    server.RegisterOperation("setUserACategoryProgress", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const auto category = req.form.Int("acategory_id");
        const auto value = req.form.Int("acategory_value");
        // The emptiness tests must stay first, since the comparisons dereference the optionals.
        // Zero is a valid value but not a valid category.
        if (!category || !value || *category <= 0 || *category > kMaxCategory || *value < 0 ||
            *value > kMaxValue)
            return Status(-1);
        // Insert and raise happen in one statement, so no earlier read is needed. With 40 stored,
        // a report of 25 leaves 40 and a report of 55 makes it 55; both answer 1.
        req.db.Run(
            "INSERT INTO achievement_progress (user_id, acategory_id, value) VALUES (?, ?, ?) "
            "ON CONFLICT (user_id, acategory_id) DO UPDATE SET value = MAX(value, excluded.value)",
            *player, *category, *value);
        return Status(1);
    });
}
