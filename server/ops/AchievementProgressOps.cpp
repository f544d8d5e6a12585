// Progress per achievement category ("getUserACategoryProgress"); category 19 is the IQ record.
#include "server/GameServer.h"
#include "server/Players.h"

LPSERVER_FEATURE(AchievementProgress) {
    using namespace lpserver;
    server.db().Migrate("achievement_progress", {
                                                    "CREATE TABLE achievement_progress ("
                                                    "  user_id INTEGER NOT NULL,"
                                                    "  acategory_id INTEGER NOT NULL,"
                                                    "  value INTEGER NOT NULL DEFAULT 0,"
                                                    "  PRIMARY KEY (user_id, acategory_id))",
                                                });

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
}
