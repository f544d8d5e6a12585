// "getUserObituary": the summary of a finished life (a flat answer without "status").
#include <algorithm>
#include <cmath>

#include "server/GameServer.h"
#include "server/Players.h"

LPSERVER_FEATURE(Obituaries) {
    using namespace lpserver;
    server.RegisterOperation("getUserObituary", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        Statement st = req.db.Query("SELECT money, max_money, play_seconds FROM users WHERE id = ?", *player);
        if (!st.Step()) return Status(-1);
        std::int64_t money = st.Int(0);
        std::int64_t maxMoney = std::max(st.Int(1), money);
        std::int64_t played = st.Int(2);
        // The share of the other players whose lives were shorter.
        std::int64_t others =
            req.db.QueryInt("SELECT COUNT(*) FROM users WHERE id <> ?", *player).value_or(0);
        std::int64_t shorter =
            req.db.QueryInt("SELECT COUNT(*) FROM users WHERE id <> ? AND play_seconds < ?", *player, played)
                .value_or(0);
        double percentage =
            others > 0 ? std::round(1000.0 * static_cast<double>(shorter) / others) / 10.0 : 0.0;
        // Education and jobs are counted by the game itself when the server gives 0 and no names.
        return nlohmann::json{
            {"money", money},
            {"max_money", maxMoney},
            {"lifetime", std::to_string(played / 60)},
            {"professions_count", 0},
            {"favorite_profession_name_ru", ""},
            {"favorite_profession_name_en", ""},
            {"favorite_profession_name_pt", ""},
            {"favorite_stock_name_ru", ""},
            {"favorite_stock_name_en", ""},
            {"favorite_stock_name_pt", ""},
            {"players_percentage", percentage},
        };
    });
}
