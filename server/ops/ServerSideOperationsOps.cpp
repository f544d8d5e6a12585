// The bookings queue: "getUserServerSideOperations" lists what the player has not acknowledged,
// "setUserServerSideOperationsReceived" acknowledges (repeating an acknowledgement is harmless).
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"

namespace lpserver {

// Books an amount without touching the balance in users: the row starts with received = 0 and
// stays pending until it is acknowledged. Negative amounts are charges, as the paid task refresh
// books 0 money and -fee diamonds. The returned id is what the listing sends as
// operation_record_id.
std::int64_t BookServerOperation(Db& db, std::int64_t player, std::int64_t money, std::int64_t diamonds) {
    // One flag covers both amounts, and a single gain sets it: 100 money with -5 diamonds gives 1,
    // 0 money with -20 diamonds gives 0.
    db.Run(
        "INSERT INTO server_operations (user_id, money, diamonds, balance_increasing) "
        "VALUES (?, ?, ?, ?)",
        player, money, diamonds, (money > 0 || diamonds > 0) ? 1 : 0);
    return db.LastInsertId();
}

// An empty result means that the uid has no player and that nothing was booked.
std::optional<std::int64_t> BookServerOperationForUid(Db& db, std::string_view uid, std::int64_t money,
                                                      std::int64_t diamonds) {
    auto player = FindPlayer(db, uid);
    if (!player) return std::nullopt;
    return BookServerOperation(db, *player, money, diamonds);
}

}  // namespace lpserver

LPSERVER_FEATURE(ServerSideOperations) {
    using namespace lpserver;
    // The index follows the pending query: equal user_id and received, then the order by id.
    server.db().Migrate(
        "server_operations",
        {
            "CREATE TABLE server_operations ("
            "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
            "  user_id INTEGER NOT NULL,"
            "  money INTEGER NOT NULL DEFAULT 0,"
            "  diamonds INTEGER NOT NULL DEFAULT 0,"
            "  balance_increasing INTEGER NOT NULL DEFAULT 0,"
            "  received INTEGER NOT NULL DEFAULT 0);"
            "CREATE INDEX server_operations_pending ON server_operations (user_id, received, id)",
        });

    server.RegisterOperation("getUserServerSideOperations", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        // Reading marks nothing as received, so a booking comes again in each answer until it is
        // acknowledged, and a lost answer loses none. Ordering by id gives the order of booking.
        Statement st = req.db.Query(
            "SELECT id, money, diamonds, balance_increasing FROM server_operations "
            "WHERE user_id = ? AND received = 0 ORDER BY id",
            *player);
        while (st.Step()) {
            rows.push_back({{"operation_record_id", st.Int(0)},
                            {"money", st.Int(1)},
                            {"diamonds", st.Int(2)},
                            {"balance_increasing", st.Int(3)}});
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("setUserServerSideOperationsReceived", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        auto ids = req.form.IntList("records_ids");
        if (!ids || ids->empty()) return Status(-1);
        // Only the player's own bookings; ids of others or already received ones change nothing.
        for (std::int64_t id : *ids)
            req.db.Run("UPDATE server_operations SET received = 1 WHERE id = ? AND user_id = ?", id, *player);
        // The answer is 1 even if no row matched, so it does not tell how many bookings changed.
        return Status(1);
    });
}
