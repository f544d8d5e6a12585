// "getUserProfile": a player's public profile, found by nickname: assets, level, looks, active
// lifestyles and play time.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "platform/services/NumberCast.h"
#include "server/Achievements.h"
#include "server/Catalogue.h"
#include "server/Countries.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

// The experience of all levels reached plus the experience since the last level-up, held to the
// client's int that reads it.
std::int64_t TotalExperience(lpserver::Db& db, std::int64_t level, double experience) {
    // The sum is kept in 64 bits, so adding level rows can pass the range of int without
    // overflowing; the clamp at the end brings it back.
    std::int64_t total = lp::SaturatedTrunc<int>(experience);
    for (const nlohmann::json& row : lpserver::CachedCatalogueRows(db, "character_levels")) {
        std::int64_t id = row.value("character_level_id", 0);
        // Level 1 is where a player begins, so its row adds nothing. At level 3, with 100 for
        // level 2, 250 for level 3 and 40 since the last level-up, the total is 390; the row of
        // level 4 is left out.
        if (id >= 2 && id <= level) total += row.value("character_experience", 0);
    }
    return std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

LPSERVER_FEATURE(Profiles) {
    using namespace lpserver;
    // Public, so asked for often: the answer's achievement rows are made after the lock is released.
    server.RegisterDeferredOperation("getUserProfile", [](OpRequest& req) -> AnswerBuilder {
        const std::string* nickname = req.form.Find("nickname");
        // The handler must return a builder and not an answer, so even the early refusals are
        // wrapped in a small function.
        if (!nickname || nickname->empty()) return [] { return AnswerText(Status(-1)); };
        Statement st = req.db.Query(
            "SELECT id, nickname, money, character_level_id, experience, active_appearance_id, "
            "language, last_visit, play_seconds FROM users WHERE nickname = ?",
            *nickname);
        if (!st.Step()) return [] { return AnswerText(Status(-1)); };
        // The nickname only serves to find the player; the queries for job, lifestyles and
        // achievements go by this id.
        std::int64_t player = st.Int(0);
        std::int64_t level = st.Int(3);
        nlohmann::json appearance = CatalogueRow(req.db, "appearances", "appearance_id", st.Int(5));
        // value() throws on a null JSON value but works on an empty object, so a player whose
        // appearance is not in the catalogue gets empty strings in the profile.
        if (appearance.is_null()) appearance = nlohmann::json::object();
        const Country* country = CountryOf(st.Text(6));
        // The open job's profession, as the rating shows it; none while unemployed.
        const std::optional<ActiveJob> job = FindActiveJob(req.db, player);
        const std::string professionIcon = job ? job->professionIconName : std::string();
        // A job record without its own acronym falls back to the icon name. Without a job both
        // stay empty, and the record is not touched.
        const std::string professionAcronym =
            job ? job->record.value("profession_acronym", professionIcon) : std::string();
        nlohmann::json profile = {
            {"nickname", st.Text(1)},
            {"money", st.Int(2)},
            {"character_level", level},
            {"appearance_acronym", appearance.value("appearance_acronym", "")},
            {"appearance_icon_name", appearance.value("icon_name", "")},
            {"appearance_image_name", appearance.value("image_name", "")},
            {"profession_acronym", professionAcronym},
            {"profession_icon_name", professionIcon},
            {"country_name_en", country ? country->en : ""},
            {"country_name_ru", country ? country->ru : ""},
            {"country_name_pt", country ? country->pt : ""},
            {"city", ""},
            {"country_icon_name", CountryIconOf(st.Text(6))},
            {"last_visit", st.Text(7)},
            {"game_minutes", st.Int(8) / 60},
            {"total_experience", TotalExperience(req.db, level, st.Double(4))},
            {"assets", nlohmann::json::array()},
        };
        nlohmann::json lifestyles = nlohmann::json::array();
        Statement ls = req.db.Query(
            "SELECT lifestyle_id, lifestyle_acronym, lifestyle_category_id, free_time, money, health "
            "FROM skill_trainings WHERE user_id = ? AND active = 1 ORDER BY lifestyle_category_id, "
            "lifestyle_id",
            player);
        while (ls.Step()) {
            // The acronym is sent as the icon name too. The fixed 1 for "active" is right for each
            // row because the query selects active ones only.
            lifestyles.push_back({{"lifestyle_id", ls.Int(0)},
                                  {"lifestyle_acronym", ls.Text(1)},
                                  {"category_id", ls.Int(2)},
                                  {"free_time", ls.Double(3)},
                                  {"money", lp::SaturatedTrunc<std::int64_t>(ls.Double(4))},
                                  {"health", ls.Double(5)},
                                  {"property_is_needed", 0},
                                  {"active", 1},
                                  {"icon_name", ls.Text(1)}});
        }
        // The builder runs after this handler has returned, so it must own what it uses. The
        // profile and lifestyles are moved in and the achievements are read here, while the
        // database may still be used; capturing req by reference would leave it dangling.
        return [profile = std::move(profile), lifestyles = std::move(lifestyles),
                earned = EarnedAchievements(req.db, player)] {
            // The answer is joined as text, so each inserted part must already be a complete JSON
            // value. The list of awards is fixed as empty.
            return "{\"status\":1,\"data\":{\"profile\":" + AnswerText(profile) +
                   ",\"lifestyle\":" + AnswerText(lifestyles) +
                   ",\"achievements\":" + EarnedAchievementsText(earned) + ",\"awards\":[]}}";
        };
    });
}
