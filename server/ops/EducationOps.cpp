// Education: the catalogue of programs and each player's programs, one row per program in the
// order they were started. The game checks stages, levels and IQ itself and its reports may come
// late (they wait in queues while offline), so the server only keeps what it is told, within range.
#include <algorithm>
#include <cmath>

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

// Seeding and lookups must use the same catalogue name; the job operations also read this
// catalogue to check a finished faculty.
constexpr std::string_view kCatalogue = "education_programs";

struct Program {
    std::int64_t id = 0;
    std::int64_t player = 0;
    std::int64_t eprogram = 0;
};

// The catalogue row of the request's "eprogram_id"; null when the field is bad or unknown.
nlohmann::json RequestRow(lpserver::OpRequest& req, std::optional<std::int64_t>& eprogram) {
    // The out parameter lets the caller tell the two null results apart: an empty optional means a
    // missing or malformed field, while a filled one with a null row means the id is below 1 or
    // not in the catalogue.
    eprogram = req.form.Int("eprogram_id");
    if (!eprogram || *eprogram < 1) return nullptr;
    return lpserver::CatalogueRow(req.db, kCatalogue, "eprogram_id", *eprogram);
}

// Turns the catalogue's study_time into seconds, so 45 gives 2700. A missing or non-numeric field
// counts as 0, which leaves nothing to study.
int StudySeconds(const nlohmann::json& row) {
    auto it = row.find("study_time");
    if (it == row.end() || !it->is_number()) return 0;
    return static_cast<int>(it->get<double>()) * 60;
}

// Rounds to the nearest integer, with halves going away from zero: 2.5 becomes 3. A missing or
// non-numeric field becomes 0, so the answer keeps its full set of fields.
int AsInt(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number()) return 0;
    return static_cast<int>(std::lround(it->get<double>()));
}

std::string AsText(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// A user_education row carries the whole state of a training. No row means not started, an empty
// training_end means in progress, and a filled one means finished. Starting inserts the row,
// progress and completion update it only while training_end is empty, and cancelling deletes it
// only in that state, so a finished program can no longer be changed by these operations.
LPSERVER_FEATURE(Education) {
    using namespace lpserver;
    SeedCatalogue(server, kCatalogue, "data/Education.json");
    // The growing id records the order in which programs were started, and getUserEPrograms sorts
    // by it. The UNIQUE pair keeps a program from being listed twice for one player.
    server.db().Migrate("user_education", {
                                              "CREATE TABLE user_education ("
                                              "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                              "  user_id INTEGER NOT NULL,"
                                              "  eprogram_id INTEGER NOT NULL,"
                                              "  training_end TEXT NOT NULL DEFAULT '',"
                                              "  seconds_passed INTEGER NOT NULL DEFAULT 0,"
                                              "  UNIQUE (user_id, eprogram_id))",
                                          });

    server.RegisterOperation("getEPrograms",
                             [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kCatalogue)); });

    // Joins the player's stored rows with the catalogue in code: the table supplies only the id,
    // end moment and seconds passed, and the descriptive fields are read from the catalogue at
    // each request.
    server.RegisterOperation("getUserEPrograms", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        Statement st = req.db.Query(
            "SELECT eprogram_id, training_end, seconds_passed FROM user_education WHERE user_id = ? ORDER BY "
            "id",
            *player);
        std::string uid = req.form.Text("uid");
        while (st.Step()) {
            nlohmann::json row = CatalogueRow(req.db, kCatalogue, "eprogram_id", st.Int(0));
            if (!row.is_object()) continue;  // a program the catalogue dropped
            std::string end = st.Text(1);
            int passed = static_cast<int>(st.Int(2));
            // training_seconds is the time still left. With a study time of 2700 seconds and 600
            // passed it is 2100; once training_end is filled it is 0 whatever the counter says.
            rows.push_back({{"uid", uid},
                            {"eprogram_id", st.Int(0)},
                            {"acceleration_count", 0},
                            {"efaculty_id", AsInt(row, "efaculty_id")},
                            {"efaculty_name_en", AsText(row, "efaculty_name_en")},
                            {"efaculty_name_ru", AsText(row, "efaculty_name_ru")},
                            {"efaculty_name_pt", AsText(row, "efaculty_name_pt")},
                            {"profession_name_ru", AsText(row, "profession_name_ru")},
                            {"profession_name_en", AsText(row, "profession_name_en")},
                            {"profession_name_pt", AsText(row, "profession_name_pt")},
                            {"profession_icon_name", AsText(row, "profession_icon_name")},
                            {"etype_id", AsInt(row, "etype_id")},
                            {"stage", AsInt(row, "etype_stage")},
                            {"etype_icon_name", AsText(row, "etype_icon_name")},
                            {"study_time", AsInt(row, "study_time")},
                            {"free_time", AsInt(row, "free_time")},
                            {"money", AsInt(row, "money")},
                            {"health", AsInt(row, "health")},
                            {"iq", AsInt(row, "iq")},
                            {"opens_character_level_id", AsInt(row, "opens_character_level_id")},
                            {"training_end", end},
                            {"seconds_passed", passed},
                            {"training_seconds", end.empty() ? StudySeconds(row) - passed : 0}});
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("startUserTraining", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        std::optional<std::int64_t> eprogram;
        nlohmann::json row = RequestRow(req, eprogram);
        // The range test is repeated here because RequestRow also returns null for an id below 1.
        // Without it such an id would answer 0, the code for a well-formed id that the catalogue
        // lacks.
        if (!player || !eprogram || *eprogram < 1) return Status(-1);
        if (!row.is_object()) return Status(0);
        Statement st =
            req.db.Query("SELECT training_end FROM user_education WHERE user_id = ? AND eprogram_id = ?",
                         *player, *eprogram);
        // A repeated start inserts nothing: it answers 1 while the program is still in progress
        // and -2 once it is finished.
        if (st.Step()) return Status(st.Text(0).empty() ? 1 : -2);
        // The column defaults supply the in-progress state: an empty training_end and 0 seconds
        // passed.
        req.db.Run("INSERT INTO user_education (user_id, eprogram_id) VALUES (?, ?)", *player, *eprogram);
        return Status(1);
    });

    server.RegisterOperation("setUserTrainingSecondsPassed", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        std::optional<std::int64_t> eprogram;
        nlohmann::json row = RequestRow(req, eprogram);
        auto passed = req.form.Int("seconds_passed");
        if (!player || !eprogram || !passed) return Status(-1);
        auto found = req.db.QueryInt("SELECT id FROM user_education WHERE user_id = ? AND eprogram_id = ?",
                                     *player, *eprogram);
        // Progress is accepted only for a program that was started; otherwise the answer is -6 and
        // no row is created.
        if (!found) return Status(-6);
        // A program that has left the catalogue has a limit of 0, so the clamp below stores 0 for
        // it.
        std::int64_t limit = row.is_object() ? StudySeconds(row) : 0;
        // For a limit of 2700, a report of 5000 is stored as 2700 and a report of -5 as 0.
        // Out-of-range reports are thus corrected, not refused.
        std::int64_t value = std::clamp<std::int64_t>(*passed, 0, limit);
        // The training_end condition keeps a late progress report from touching a finished
        // program. The update then matches no row, yet the answer is still 1, so the game need not
        // send it again.
        req.db.Run("UPDATE user_education SET seconds_passed = ? WHERE id = ? AND training_end = ''", value,
                   *found);
        return Status(1);
    });

    server.RegisterOperation("completeUserTraining", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        std::optional<std::int64_t> eprogram;
        nlohmann::json row = RequestRow(req, eprogram);
        if (!player || !eprogram) return Status(-1);
        auto found = req.db.QueryInt("SELECT id FROM user_education WHERE user_id = ? AND eprogram_id = ?",
                                     *player, *eprogram);
        if (!found) return Status(-6);
        // Completion also fills the counter to the full study time. Because only an unfinished row
        // matches, a repeated completion keeps the first end moment and still answers 1.
        req.db.Run(
            "UPDATE user_education SET training_end = ?, seconds_passed = ? WHERE id = ? AND training_end = "
            "''",
            MomentText(req.server.Now()), row.is_object() ? StudySeconds(row) : 0, *found);
        return Status(1);
    });

    server.RegisterOperation("cancelUserTraining", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        // The id is read directly, without a catalogue lookup, so a started program can still be
        // cancelled after the catalogue has dropped it.
        auto eprogram = req.form.Int("eprogram_id");
        if (!player || !eprogram || *eprogram < 1) return Status(-1);
        // Finished programs are left in place, which matters because hiring checks them. Starting
        // again after a cancel creates a new row with a new id, so the program moves to the end of
        // the player's list.
        req.db.Run("DELETE FROM user_education WHERE user_id = ? AND eprogram_id = ? AND training_end = ''",
                   *player, *eprogram);
        // Changes() has to be read right after the DELETE. No deleted row gives -6, whether the
        // program was never started or is already finished.
        return Status(req.db.Changes() > 0 ? 1 : -6);
    });
}
