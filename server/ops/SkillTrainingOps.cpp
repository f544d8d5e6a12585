// The player's skill trainings, as the game keeps them (a character's starting lifestyles are
// booked when the character is first bound): a study started, its end, the seconds still to go
// and the active lifestyle of each category. The game checks levels and the one-at-a-time rule
// itself and its reports may come late or twice (they wait in queues while offline), so repeats
// are accepted and change nothing.
#include <algorithm>

#include "server/GameServer.h"
#include "server/LifestyleCatalogue.h"
#include "server/Players.h"

namespace {

// Answered when a completion or a seconds report names a lifestyle the player has no training for;
// setUserSkillActive answers 0 in that case.
constexpr int kNotStarted = -33;
// Far beyond any catalogue's training, and small enough that its seconds cannot overflow.
constexpr std::int64_t kMaxStudyMinutes = 1'000'000'000;

// The id and end of a stored training. An empty end means it is still running, and both completion
// and activation decide by that.
struct Training {
    std::int64_t id = 0;
    std::string end;
};

// The lookup needs both player and lifestyle, so another player's training is never found. An
// empty result means the lifestyle was not started, which is different from a training whose end
// is empty.
std::optional<Training> FindTraining(lpserver::Db& db, std::int64_t player, std::int64_t lifestyle) {
    lpserver::Statement st =
        db.Query("SELECT id, training_end FROM skill_trainings WHERE user_id = ? AND lifestyle_id = ?",
                 player, lifestyle);
    if (!st.Step()) return std::nullopt;
    return Training{st.Int(0), st.Text(1)};
}

// A missing field, a null or another type gives an empty text. A row that is no object gives the
// same, since find() then returns end(); getUserSkills relies on this for its names.
std::string Text(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Reads through double, so a fraction is cut toward zero: 2.9 becomes 2, where the task code's
// JsonInt rounds to 3. Anything that is not a number gives 0.
std::int64_t Int(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? static_cast<std::int64_t>(it->get<double>()) : 0;
}

double Number(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace

LPSERVER_FEATURE(SkillTrainings) {
    using namespace lpserver;
    // Seconds have their own table, and a training gets its row there only with the first report.
    // The primary key on the pair is what the upsert in setUserSkillSecondsPassed needs.
    server.db().Migrate("skill_seconds", {
                                             "CREATE TABLE skill_seconds ("
                                             "  user_id INTEGER NOT NULL,"
                                             "  lifestyle_id INTEGER NOT NULL,"
                                             "  seconds_passed INTEGER NOT NULL DEFAULT 0,"
                                             "  PRIMARY KEY (user_id, lifestyle_id))",
                                         });

    server.RegisterOperation("getUserSkills", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        // The LEFT JOIN keeps trainings that have no reported seconds yet, and COALESCE shows them
        // with 0.
        Statement st = req.db.Query(
            "SELECT t.id, t.lifestyle_id, t.lifestyle_category_id, t.lifestyle_acronym, t.study_time, "
            "t.free_time, t.money, t.health, t.active, t.training_begin, t.training_end, "
            "COALESCE(s.seconds_passed, 0) FROM skill_trainings t LEFT JOIN skill_seconds s "
            "ON s.user_id = t.user_id AND s.lifestyle_id = t.lifestyle_id WHERE t.user_id = ? ORDER BY t.id",
            *player);
        while (st.Step()) {
            // Names, icon and property needs are read from the catalogue at each call, while costs
            // and study time come from the training's own row.
            const nlohmann::json lifestyle = LifestyleRow(req.db, st.Int(1));
            const std::string acronym = st.Text(3);
            // The category goes out under two field names with the same value. The acronym
            // replaces the icon only when there is no lifestyle row; a row without icon_name gives
            // an empty icon.
            rows.push_back({{"id", st.Int(0)},
                            {"lifestyle_id", st.Int(1)},
                            {"lifestyle_category_id", st.Int(2)},
                            {"lifestyle_acronym", acronym},
                            {"category_id", st.Int(2)},
                            {"name_en", Text(lifestyle, "lifestyle_name_en")},
                            {"name_ru", Text(lifestyle, "lifestyle_name_ru")},
                            {"name_pt", Text(lifestyle, "lifestyle_name_pt")},
                            {"study_time", st.Int(4)},
                            {"free_time", st.Double(5)},
                            {"money", st.Double(6)},
                            {"health", st.Double(7)},
                            {"property_is_needed", Int(lifestyle, "property_is_needed")},
                            {"needed_ptype_id", Int(lifestyle, "needed_ptype_id")},
                            {"active", st.Int(8)},
                            {"training_begin", st.Text(9)},
                            {"training_end", st.Text(10)},
                            {"seconds_passed", st.Int(11)},
                            {"icon_name", lifestyle.is_object() ? Text(lifestyle, "icon_name") : acronym}});
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("startUserSkill", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto lifestyle = req.form.Int("lifestyle_id");
        if (!player || !lifestyle) return Status(-1);
        // A repeated start ends here with success, so the first begin time and an end already set
        // stay as they are.
        if (FindTraining(req.db, *player, *lifestyle)) return Status(1);
        const std::int64_t character =
            req.db.QueryInt("SELECT character_id FROM users WHERE id = ?", *player).value_or(0);
        // The training's values depend on the player's character as well as on the lifestyle. An
        // unknown user counts as character 0, and without a row for the pair nothing is stored.
        const nlohmann::json row = CharacterSkillRow(req.db, character, *lifestyle);
        if (!row.is_object()) return Status(-1);
        // The values are copied into the training, so later catalogue changes do not alter one
        // already started. It begins inactive and with an empty end, the mark of an unfinished
        // training.
        req.db.Run(
            "INSERT INTO skill_trainings (user_id, lifestyle_id, lifestyle_category_id, lifestyle_acronym, "
            "study_time, free_time, money, health, active, training_begin, training_end) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, '')",
            *player, *lifestyle, Int(row, "lifestyle_category_id"), Text(row, "acronym"),
            Int(row, "study_time"), Number(row, "free_time"), Number(row, "money"), Number(row, "health"),
            MomentText(req.server.Now()));
        return Status(1);
    });

    server.RegisterOperation("completeUserSkill", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto lifestyle = req.form.Int("lifestyle_id");
        if (!player || !lifestyle) return Status(-1);
        auto training = FindTraining(req.db, *player, *lifestyle);
        if (!training) return Status(kNotStarted);
        // Only the first report writes the end, as the server's time on its arrival; a repeat
        // still gets 1 but cannot move it.
        if (training->end.empty())
            req.db.Run("UPDATE skill_trainings SET training_end = ? WHERE id = ?",
                       MomentText(req.server.Now()), training->id);
        return Status(1);
    });

    server.RegisterOperation("setUserSkillSecondsPassed", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto lifestyle = req.form.Int("lifestyle_id");
        auto seconds = req.form.Int("seconds_passed");
        if (!player || !lifestyle || !seconds) return Status(-1);
        if (!FindTraining(req.db, *player, *lifestyle)) return Status(kNotStarted);
        // The game sends the time still to go, below 0 once it ran out; it is kept within the
        // training's own time, as the education's seconds are.
        const std::int64_t minutes =
            req.db
                .QueryInt("SELECT study_time FROM skill_trainings WHERE user_id = ? AND lifestyle_id = ?",
                          *player, *lifestyle)
                .value_or(0);
        // The study time is in minutes: 90 gives a limit of 5400, so a report of 6000 is stored as
        // 5400 and one of -12 as 0. Clamping comes before the multiplication to keep it from
        // overflowing, and the lower bound 0 keeps the limit from falling below the minimum of the
        // second clamp.
        const std::int64_t limit = std::clamp<std::int64_t>(minutes, 0, kMaxStudyMinutes) * 60;
        // The report that arrives last replaces the stored value, whether it is higher or lower.
        req.db.Run(
            "INSERT INTO skill_seconds (user_id, lifestyle_id, seconds_passed) VALUES (?, ?, ?) "
            "ON CONFLICT (user_id, lifestyle_id) DO UPDATE SET seconds_passed = excluded.seconds_passed",
            *player, *lifestyle, std::clamp<std::int64_t>(*seconds, 0, limit));
        return Status(1);
    });

    // Only a finished training can become the active lifestyle; it is then the only active one
    // of its category.
    server.RegisterOperation("setUserSkillActive", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto lifestyle = req.form.Int("lifestyle_id");
        if (!player || !lifestyle) return Status(-1);
        auto training = FindTraining(req.db, *player, *lifestyle);
        // A training never started and one not yet finished get the same answer, and the current
        // active lifestyle stays.
        if (!training || training->end.empty()) return Status(0);
        // The two updates belong together: after the first, the category has no active lifestyle
        // until the second has run.
        Db::Transaction transaction(req.db);
        const std::int64_t category =
            req.db.QueryInt("SELECT lifestyle_category_id FROM skill_trainings WHERE id = ?", training->id)
                .value_or(0);
        // This clears the chosen training too if it was active, so it must run before the update
        // that sets it; in the reverse order the category would end with none. Other categories
        // keep their active lifestyle, and repeating the request leads to the same state.
        req.db.Run("UPDATE skill_trainings SET active = 0 WHERE user_id = ? AND lifestyle_category_id = ?",
                   *player, category);
        req.db.Run("UPDATE skill_trainings SET active = 1 WHERE id = ?", training->id);
        transaction.Commit();
        return Status(1);
    });
}
