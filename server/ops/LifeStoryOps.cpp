// The life story's choices: the appearance and character catalogues, and the player's chosen
// appearance and character. Binding a character also gives the player that character's starting
// lifestyles as finished, active trainings, so a new device finds them on the server.
#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {
constexpr const char* kAppearances = "appearances";
// Each row pairs a character with one starting lifestyle, so a character usually spans several
// rows; setUserCharacterID collects them by character_id.
constexpr const char* kCharacterLifestyles = "character_lifestyles";
}  // namespace

// The two choices differ in how firm they are: the appearance can be changed again at will, while
// the character is bound once. Binding writes to both the users table and skill_trainings, and its
// checks come before the first write, so a refused request changes nothing.
LPSERVER_FEATURE(LifeStory) {
    using namespace lpserver;
    SeedCatalogue(server, kAppearances, "data/Appearances.json");
    SeedCatalogue(server, kCharacterLifestyles, "data/CharacterLifestyles.json");
    // The UNIQUE pair allows one training per player and lifestyle, and the insert in
    // setUserCharacterID names this pair in its ON CONFLICT clause.
    server.db().Migrate("skill_trainings", {
                                               "CREATE TABLE skill_trainings ("
                                               "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                               "  user_id INTEGER NOT NULL,"
                                               "  lifestyle_id INTEGER NOT NULL,"
                                               "  lifestyle_category_id INTEGER NOT NULL DEFAULT 0,"
                                               "  lifestyle_acronym TEXT NOT NULL DEFAULT '',"
                                               "  study_time INTEGER NOT NULL DEFAULT 0,"
                                               "  free_time REAL NOT NULL DEFAULT 0,"
                                               "  money REAL NOT NULL DEFAULT 0,"
                                               "  health REAL NOT NULL DEFAULT 0,"
                                               "  active INTEGER NOT NULL DEFAULT 0,"
                                               "  training_begin TEXT NOT NULL DEFAULT '',"
                                               "  training_end TEXT NOT NULL DEFAULT '',"
                                               "  UNIQUE (user_id, lifestyle_id))",
                                           });

    server.RegisterOperation(
        "getAppearances", [](OpRequest& req) { return StatusData(1, CatalogueRows(req.db, kAppearances)); });

    server.RegisterOperation("getCharacterLifestyles", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, kCharacterLifestyles));
    });

    server.RegisterOperation("setUserActiveAppearanceID", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        auto appearance = req.form.Int("appearance_id");
        // An id missing from the catalogue is refused with the same -1 as a malformed field, so
        // users never receives an unknown appearance through this operation.
        if (!appearance || CatalogueRow(req.db, kAppearances, "appearance_id", *appearance).is_null())
            return Status(-1);
        req.db.Run("UPDATE users SET active_appearance_id = ? WHERE id = ?", *appearance, *player);
        return Status(1);
    });

    server.RegisterOperation("setUserCharacterID", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        auto character = req.form.Int("character_id");
        if (!character || *character < 1) return Status(-1);
        nlohmann::json rows = nlohmann::json::array();
        // Filters the whole catalogue in code and moves the matching rows out, since they are
        // needed again after the checks below.
        for (nlohmann::json& row : CatalogueRows(req.db, kCharacterLifestyles))
            if (row.value("character_id", 0) == *character) rows.push_back(std::move(row));
        // The lifestyle catalogue doubles as the list of known characters: an id without a single
        // row here is refused.
        if (rows.empty()) return Status(-1);
        // A stored character_id of 0 means not yet chosen. Any other value answers -27, even when
        // the same character is sent again, so a client should read -27 as "already bound".
        if (req.db.QueryInt("SELECT character_id FROM users WHERE id = ?", *player).value_or(0) != 0)
            return Status(-27);
        req.db.Run("UPDATE users SET character_id = ? WHERE id = ?", *character, *player);
        // Taken once for the whole set and used as both begin and end, so the starting lifestyles
        // share one moment and count as finished at once.
        std::string now = MomentText(req.server.Now());
        for (const nlohmann::json& row : rows) {
            // DO NOTHING leaves a training the player already has for that lifestyle as it is,
            // with its dates and active flag. The literal 1 makes newly added ones active, and
            // fields missing from the catalogue row fall back to 0 or an empty string.
            req.db.Run(
                "INSERT INTO skill_trainings (user_id, lifestyle_id, lifestyle_category_id, "
                "lifestyle_acronym, study_time, free_time, money, health, active, training_begin, "
                "training_end) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?) "
                "ON CONFLICT (user_id, lifestyle_id) DO NOTHING",
                *player, row.value("lifestyle_id", 0), row.value("lifestyle_category_id", 0),
                row.value("lifestyle_acronym", ""), row.value("study_time", 0),
                row.value("lifestyle_free_time", 0.0), static_cast<double>(row.value("lifestyle_money", 0)),
                row.value("lifestyle_health", 0.0), now, now);
        }
        return Status(1);
    });
}
