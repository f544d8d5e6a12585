// "getTotalRating": the players active in the last 30 days who have a character, richest first
// (then by level, then the earlier account), at most 100, each with the profession icon of the
// open job and the flag that the profile shows.
#include <chrono>

#include "server/Catalogue.h"
#include "server/Countries.h"
#include "server/Employment.h"
#include "server/GameServer.h"

namespace {

constexpr std::int64_t kActiveSeconds = 30LL * 24 * 60 * 60;
constexpr int kMaxEntries = 100;

}  // namespace

LPSERVER_FEATURE(Rating) {
    using namespace lpserver;
    MigrateEmployment(server.db());

    server.RegisterOperation("getTotalRating", [](OpRequest& req) {
        const std::int64_t now =
            std::chrono::duration_cast<std::chrono::seconds>(req.server.Now().time_since_epoch()).count();
        Statement st = req.db.Query(
            "SELECT id, nickname, money, character_level_id, active_appearance_id, language FROM users "
            "WHERE character_id > 0 AND last_active_at IS NOT NULL AND last_active_at >= ? "
            "ORDER BY money DESC, character_level_id DESC, id ASC LIMIT ?",
            now - kActiveSeconds, kMaxEntries);
        nlohmann::json entries = nlohmann::json::array();
        while (st.Step()) {
            nlohmann::json appearance = CatalogueRow(req.db, "appearances", "appearance_id", st.Int(4));
            std::string icon = appearance.is_object() ? appearance.value("icon_name", "") : "";
            auto job = FindActiveJob(req.db, st.Int(0));
            entries.push_back({{"nickname", st.Text(1)},
                               {"total_money", st.Int(2)},
                               {"character_level", st.Int(3)},
                               {"appearance_icon_name", std::move(icon)},
                               {"profession_icon_name", job ? job->professionIconName : ""},
                               {"country_icon_name", CountryIconOf(st.Text(5))}});
        }
        return StatusData(1, std::move(entries));
    });
}
