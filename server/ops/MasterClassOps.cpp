// Master classes: the levels each character may study (seeded from the game's built-in copies)
// and each player's levels, one row per level with its start and end. The game keeps its own
// one-at-a-time rule and its reports may come late, so a start is refused only for a level that is
// not in the player's character's catalogue, and repeats answer 1 without changing anything.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {

// Lists the master class levels a character may study and records when a player starts, reports on
// and finishes one. The last three steps share one mclass_trainings row per player and level, so a
// start must come first; without it the other two answer kNeverStarted. The row holds only
// progress. Names, costs and study time are read from the seeded catalogues on each request, so a
// catalogue change also affects levels already started.
constexpr int kNeverStarted = -33;

struct CharacterCatalogue {
    int character;
    std::string_view catalogue;
    std::string_view file;
};

// Seeding and lookup both walk this table, so a character added here gets both. The string views
// point at literals, which live as long as the program.
constexpr CharacterCatalogue kCatalogues[] = {
    {2, "mclass_character_2", "data/MasterClassesCharacter2.json"},
    {3, "mclass_character_3", "data/MasterClassesCharacter3.json"},
    {4, "mclass_character_4", "data/MasterClassesCharacter4.json"},
};

const CharacterCatalogue* CatalogueOf(std::int64_t character) {
    // The returned pointer refers to the static table and stays valid. Characters outside 2 to 4
    // get null, including the 0 that CharacterOf gives for an unknown player.
    for (const CharacterCatalogue& entry : kCatalogues)
        if (entry.character == character) return &entry;
    return nullptr;
}

// A missing or non-numeric field reads as 0 instead of throwing, so a level without a usable
// study_time simply has no time to go.
double Number(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::string Text(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The level's row in the character's catalogue; null when the character has none or lacks it.
nlohmann::json LevelOfCharacter(lpserver::Db& db, std::int64_t character, std::int64_t level) {
    const CharacterCatalogue* entry = CatalogueOf(character);
    if (entry == nullptr) return nullptr;
    return lpserver::CatalogueRow(db, entry->catalogue, "mclass_level_id", level);
}

// The level's row in any character's catalogue (ids are unique across characters).
nlohmann::json AnyLevel(lpserver::Db& db, std::int64_t level) {
    for (const CharacterCatalogue& entry : kCatalogues) {
        nlohmann::json row = lpserver::CatalogueRow(db, entry.catalogue, "mclass_level_id", level);
        if (row.is_object()) return row;
    }
    return nullptr;
}

std::int64_t CharacterOf(lpserver::Db& db, std::int64_t player) {
    // The fallback 0 matches no entry of kCatalogues, so LevelOfCharacter then gives null and a
    // start is refused.
    return db.QueryInt("SELECT character_id FROM users WHERE id = ?", player).value_or(0);
}

// The player's row id of the level; none when it was never started.
std::optional<std::int64_t> Training(lpserver::OpRequest& req, std::int64_t player, std::int64_t level) {
    // The table's UNIQUE pair means there is at most one such row, so the id alone is enough for
    // the later updates.
    return req.db.QueryInt("SELECT id FROM mclass_trainings WHERE user_id = ? AND mclass_level_id = ?",
                           player, level);
}

std::int64_t NowSeconds(const lpserver::OpRequest& req) {
    return std::chrono::duration_cast<std::chrono::seconds>(req.server.Now().time_since_epoch()).count();
}

// The seconds still to go of a level begun at `beganAt` (seconds of the server clock); 0 once over.
int SecondsToGo(const lpserver::OpRequest& req, const nlohmann::json& row, std::int64_t beganAt) {
    // study_time is in minutes. With a study_time of 30 and a start 600 seconds ago, 30 * 60 - 600
    // leaves 1200 seconds.
    const double left = Number(row, "study_time") * 60.0 - static_cast<double>(NowSeconds(req) - beganAt);
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

LPSERVER_FEATURE(MasterClasses) {
    using namespace lpserver;
    for (const CharacterCatalogue& entry : kCatalogues) SeedCatalogue(server, entry.catalogue, entry.file);
    // The start is kept twice: training_begin is the text sent to the game, began_at the seconds
    // used for arithmetic. An empty training_end means the level is still under way, which both
    // the listing and the completion rely on. UNIQUE holds each player to one row per level.
    server.db().Migrate("mclass_trainings", {
                                                "CREATE TABLE mclass_trainings ("
                                                "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                                "  user_id INTEGER NOT NULL,"
                                                "  mclass_level_id INTEGER NOT NULL,"
                                                "  training_begin TEXT NOT NULL,"
                                                "  began_at INTEGER NOT NULL,"
                                                "  training_end TEXT NOT NULL DEFAULT '',"
                                                "  seconds_passed INTEGER NOT NULL DEFAULT 0,"
                                                "  UNIQUE (user_id, mclass_level_id))",
                                            });

    server.RegisterOperation("getMasterClassesAvailableToCharacter", [](OpRequest& req) {
        auto character = req.form.Int("character_id");
        auto from = req.form.Int("character_level_id_from");
        std::optional<std::int64_t> to;
        // An absent upper bound means no limit, and so does -1 further down. A bound that is
        // present but unreadable is an error, which is why presence is tested apart from the
        // value.
        if (req.form.Has("character_level_id_to")) {
            to = req.form.Int("character_level_id_to");
            if (!to) return Status(-1);
        }
        if (!character || !from) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        // A character without a catalogue gets status 1 with an empty list, not an error.
        if (const CharacterCatalogue* entry = CatalogueOf(*character)) {
            for (nlohmann::json& row : CatalogueRows(req.db, entry->catalogue)) {
                // Both bounds are inclusive: from 3 to 5 keeps levels opening at 3, 4 and 5. A row
                // without the field counts as 0 and drops out once the lower bound is above 0.
                const double opens = Number(row, "opens_character_level_id");
                if (opens < static_cast<double>(*from)) continue;
                if (to && *to != -1 && opens > static_cast<double>(*to)) continue;
                rows.push_back(std::move(row));
            }
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("getUserMasterClasses", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        const std::int64_t character = CharacterOf(req.db, *player);
        nlohmann::json rows = nlohmann::json::array();
        Statement st = req.db.Query(
            "SELECT mclass_level_id, training_begin, began_at, training_end, seconds_passed "
            "FROM mclass_trainings WHERE user_id = ? ORDER BY id",
            *player);
        while (st.Step()) {
            nlohmann::json row = LevelOfCharacter(req.db, character, st.Int(0));
            // The row may belong to a level of another character than the one now stored for the
            // player; the wider search keeps such progress in the list.
            if (!row.is_object()) row = AnyLevel(req.db, st.Int(0));
            if (!row.is_object()) continue;  // a level the catalogues dropped
            // Only an empty end gets a countdown in training_seconds. That value comes from
            // began_at and the server clock, not from the stored seconds_passed, which is sent
            // back separately.
            const std::string end = st.Text(3);
            const std::string acronym = Text(row, "mclass_level_acronym");
            // The class acronym is the level acronym up to its last underscore: "a_b_3" gives
            // "a_b". One without an underscore is used whole.
            const auto cut = acronym.rfind('_');
            rows.push_back({{"mclass_level_id", st.Int(0)},
                            {"mclass_level_acronym", acronym},
                            {"level", Number(row, "level")},
                            {"mclass_level_name_en", Text(row, "mclass_level_name_en")},
                            {"mclass_level_name_pt", Text(row, "mclass_level_name_pt")},
                            {"mclass_level_name_ru", Text(row, "mclass_level_name_ru")},
                            {"health", Number(row, "health")},
                            {"free_time", Number(row, "free_time")},
                            {"money", Number(row, "money")},
                            {"study_time", Number(row, "study_time")},
                            {"experience", Number(row, "experience")},
                            {"mclass_id", Number(row, "mclass_id")},
                            {"mclass_acronym", cut == std::string::npos ? acronym : acronym.substr(0, cut)},
                            {"lifestyle_id", Number(row, "lifestyle_id")},
                            {"icon_name", Text(row, "mclass_icon_name")},
                            {"training_begin", st.Text(1)},
                            {"training_end", end},
                            {"acceleration_count", 0},
                            {"seconds_passed", st.Int(4)},
                            {"training_seconds", end.empty() ? SecondsToGo(req, row, st.Int(2)) : 0}});
        }
        return StatusData(1, std::move(rows));
    });

    server.RegisterOperation("startUserMasterClass", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto level = req.form.Int("mclass_level_id");
        if (!player || !level) return Status(-1);
        if (!LevelOfCharacter(req.db, CharacterOf(req.db, *player), *level).is_object()) return Status(-1);
        // A repeated start leaves the first start time alone, so the countdown does not begin
        // again. It also keeps the insert below from breaking the UNIQUE rule.
        if (Training(req, *player, *level)) return Status(1);
        req.db.Run(
            "INSERT INTO mclass_trainings (user_id, mclass_level_id, training_begin, began_at) VALUES (?, ?, "
            "?, ?)",
            *player, *level, MomentText(req.server.Now()), NowSeconds(req));
        return Status(1);
    });

    server.RegisterOperation("setUserMasterClassSecondsPassed", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto level = req.form.Int("mclass_level_id");
        auto seconds = req.form.Int("seconds_passed");
        if (!player || !level || !seconds) return Status(-1);
        auto found = Training(req, *player, *level);
        if (!found) return Status(kNeverStarted);
        // The game sends the time still to go, below 0 once it ran out; it is kept within the
        // level's own time.
        nlohmann::json catalogueRow = LevelOfCharacter(req.db, CharacterOf(req.db, *player), *level);
        // Uses the same fallback as the listing, so a report for a level of another character is
        // still measured against that level's own study time.
        if (!catalogueRow.is_object()) catalogueRow = AnyLevel(req.db, *level);
        const double studySeconds =
            catalogueRow.is_object() ? Number(catalogueRow, "study_time") * 60.0 : 0.0;
        // The cap at 1e12 comes before the cast because converting a double too large for the
        // integer type is undefined.
        const std::int64_t limit =
            studySeconds > 0 ? static_cast<std::int64_t>(std::min(studySeconds, 1e12)) : 0;
        // With a study_time of 30 the limit is 1800: a report of -5 is stored as 0, 700 stays 700,
        // and 2000 becomes 1800. A level found in no catalogue has limit 0, so 0 is stored
        // whatever was sent.
        const std::int64_t stored = std::clamp<std::int64_t>(*seconds, 0, limit);
        req.db.Run("UPDATE mclass_trainings SET seconds_passed = ? WHERE id = ?", stored, *found);
        nlohmann::json row = {{"mclass_level_id", *level}, {"seconds_passed", stored}};
        // The answer carries the value after clamping, which may differ from the one sent, as a
        // list of one row.
        return StatusData(1, nlohmann::json::array({std::move(row)}));
    });

    server.RegisterOperation("completeUserMasterClass", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto level = req.form.Int("mclass_level_id");
        if (!player || !level) return Status(-1);
        auto found = Training(req, *player, *level);
        if (!found) return Status(kNeverStarted);
        // The condition on an empty training_end keeps the first end time. A repeated completion
        // changes no row and still answers 1.
        req.db.Run("UPDATE mclass_trainings SET training_end = ? WHERE id = ? AND training_end = ''",
                   MomentText(req.server.Now()), *found);
        return Status(1);
    });
}
