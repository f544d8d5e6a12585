// Achievements: the catalogues of achievements and count stages, and what each player earned and
// collected. The game decides everything on the device and reports it; every report may be
// repeated, so a repeat answers 1 like the first, a collected flag never falls back, and nothing
// here books money or diamonds (the device pays achievement and stage rewards itself). A first
// report is taken only when what the server holds earns it: the category's stored progress for an
// achievement, the number of earned achievements for a count stage. The count stages the server
// keeps are the reported ones; the device enters the reached ones itself.
#include "server/Achievements.h"

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

constexpr std::string_view kAchievements = "achievements";
constexpr std::string_view kStages = "acount_stages";
// A report of what the stored progress does not reach yet.
constexpr int kNotReached = 0;

// The catalogue row of the request's id field; null when the field is bad or unknown.
nlohmann::json RequestRow(lpserver::OpRequest& req, std::string_view catalogue, const char* field,
                          std::int64_t& id) {
    const auto value = req.form.Int(field);
    if (!value || *value < 1) return nullptr;
    id = *value;
    return lpserver::CatalogueRow(req.db, catalogue, field, *value);
}

std::int64_t IntField(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

bool Earned(lpserver::Db& db, std::int64_t player, std::int64_t achievement) {
    return db
        .QueryInt("SELECT 1 FROM user_achievements WHERE user_id = ? AND achievement_id = ?", player,
                  achievement)
        .has_value();
}

// Whether the progress stored for the achievement's category reaches its threshold, as the game's
// own check earns it.
bool ProgressReaches(lpserver::Db& db, std::int64_t player, const nlohmann::json& achievement) {
    const std::int64_t progress =
        db.QueryInt("SELECT value FROM achievement_progress WHERE user_id = ? AND acategory_id = ?", player,
                    IntField(achievement, "acategory_id"))
            .value_or(0);
    return progress >= IntField(achievement, "achievement_value");
}

// Whether the player has earned as many achievements as the stage counts.
bool CountReaches(lpserver::Db& db, std::int64_t player, const nlohmann::json& stage) {
    const std::int64_t earned =
        db.QueryInt("SELECT count(*) FROM user_achievements WHERE user_id = ?", player).value_or(0);
    return earned >= IntField(stage, "achievement_count");
}

void MarkEarned(lpserver::Db& db, std::int64_t player, std::int64_t achievement, std::int64_t received) {
    db.Run(
        "INSERT INTO user_achievements (user_id, achievement_id, reward_is_received) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, achievement_id) DO UPDATE SET "
        "reward_is_received = MAX(reward_is_received, excluded.reward_is_received)",
        player, achievement, received);
}

// A report of an achievement is taken once its progress is stored: the game reports progress and
// achievements side by side and sends an unconfirmed one again, so an early one comes back.
int ReportEarned(lpserver::OpRequest& req, std::int64_t player, std::int64_t id, const nlohmann::json& row,
                 std::int64_t received) {
    if (!Earned(req.db, player, id) && !ProgressReaches(req.db, player, row)) return kNotReached;
    MarkEarned(req.db, player, id, received);
    return 1;
}

}  // namespace

namespace lpserver {

std::vector<EarnedAchievement> EarnedAchievements(Db& db, std::int64_t player) {
    std::vector<EarnedAchievement> earned;
    Statement st = db.Query(
        "SELECT achievement_id, reward_is_received FROM user_achievements WHERE user_id = ? ORDER BY rowid",
        player);
    while (st.Step()) {
        const CatalogueRowWithText row =
            FindCatalogueRowWithText(db, kAchievements, "achievement_id", st.Int(0));
        if (row.row == nullptr) continue;  // an achievement the catalogue dropped
        earned.push_back({row.row, row.text, st.Int(1)});
    }
    return earned;
}

std::string EarnedAchievementsText(const std::vector<EarnedAchievement>& earned) {
    std::string text = "[";
    for (const EarnedAchievement& achievement : earned) {
        if (text.size() > 1) text += ',';
        const std::string flag = "\"reward_is_received\":" + std::to_string(achievement.rewardIsReceived);
        const std::string& row = *achievement.text;
        if (achievement.row->contains("reward_is_received")) {
            // The player's flag takes the place of the catalogue's own.
            nlohmann::json copy = *achievement.row;
            copy["reward_is_received"] = achievement.rewardIsReceived;
            text += AnswerText(copy);
        } else {
            // The row's text without its closing brace, then the flag.
            text.append(row, 0, row.size() - 1);
            text += "," + flag + "}";
        }
    }
    return text + "]";
}

}  // namespace lpserver

LPSERVER_FEATURE(Achievements) {
    using namespace lpserver;
    SeedCatalogue(server, kAchievements, "data/Achievements.json");
    SeedCatalogue(server, kStages, "data/ACountStages.json");
    server.db().Migrate("user_achievements", {
                                                 "CREATE TABLE user_achievements ("
                                                 "  user_id INTEGER NOT NULL,"
                                                 "  achievement_id INTEGER NOT NULL,"
                                                 "  reward_is_received INTEGER NOT NULL DEFAULT 0,"
                                                 "  PRIMARY KEY (user_id, achievement_id))",
                                             });
    server.db().Migrate("user_acount_stages", {
                                                  "CREATE TABLE user_acount_stages ("
                                                  "  user_id INTEGER NOT NULL,"
                                                  "  acount_stage_id INTEGER NOT NULL,"
                                                  "  PRIMARY KEY (user_id, acount_stage_id))",
                                              });

    server.RegisterOperation("getAchievements", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, kAchievements));
    });
    server.RegisterOperation("getACountStages",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kStages)); });

    server.RegisterDeferredOperation("getUserAchievements", [](OpRequest& req) -> AnswerBuilder {
        auto player = RequestPlayer(req);
        if (!player) return [] { return AnswerText(Status(-1)); };
        return [earned = EarnedAchievements(req.db, *player)] {
            return "{\"status\":1,\"data\":" + EarnedAchievementsText(earned) + "}";
        };
    });

    server.RegisterOperation("getUserACountStages", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        Statement st = req.db.Query(
            "SELECT acount_stage_id FROM user_acount_stages WHERE user_id = ? ORDER BY rowid", *player);
        while (st.Step()) {
            nlohmann::json row = CatalogueRow(req.db, kStages, "acount_stage_id", st.Int(0));
            if (!row.is_object()) continue;
            row["reward_is_received"] = 1;
            rows.push_back(std::move(row));
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("setUserAchievement", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        std::int64_t id = 0;
        const nlohmann::json row = RequestRow(req, kAchievements, "achievement_id", id);
        if (!row.is_object()) return Status(-1);
        const auto received = req.form.Int("reward_is_received");
        if (!received || (*received != 0 && *received != 1)) return Status(-1);
        return Status(ReportEarned(req, *player, id, row, *received));
    });

    server.RegisterOperation("setUserAchievementRewardIsReceived", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        std::int64_t id = 0;
        const nlohmann::json row = RequestRow(req, kAchievements, "achievement_id", id);
        if (!row.is_object()) return Status(-1);
        return Status(ReportEarned(req, *player, id, row, 1));
    });

    server.RegisterOperation("setUserACountStageRewardIsReceived", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        std::int64_t id = 0;
        const nlohmann::json row = RequestRow(req, kStages, "acount_stage_id", id);
        if (!row.is_object()) return Status(-1);
        const bool stored =
            req.db
                .QueryInt("SELECT 1 FROM user_acount_stages WHERE user_id = ? AND acount_stage_id = ?",
                          *player, id)
                .has_value();
        if (stored) return Status(1);
        if (!CountReaches(req.db, *player, row)) return Status(kNotReached);
        req.db.Run("INSERT INTO user_acount_stages (user_id, acount_stage_id) VALUES (?, ?)", *player, id);
        return Status(1);
    });
}
