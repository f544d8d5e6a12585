// Character levels: the level table, and the experience reports. The general experience is
// carried by "setUser"; only a profession's experience adds up here, from work in a profession
// the player was hired in.
#include "server/Catalogue.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"

namespace {
constexpr std::int64_t kMaxId = 1'000'000;
constexpr std::int64_t kMaxGain = 1'000'000'000;
}  // namespace

LPSERVER_FEATURE(Levels) {
    using namespace lpserver;
    SeedCatalogue(server, "character_levels", "data/CharacterLevels.json");
    MigrateProfessionExperience(server.db());

    server.RegisterOperation("getCharacterLevels", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, "character_levels"));
    });

    server.RegisterOperation("addUserExperience", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(-1);
        if (!req.form.Has("profession_id")) {
            // The general experience: "setUser" pushes the authoritative value.
            return Status(req.form.Double("experience") ? 1 : -1);
        }
        auto profession = req.form.Int("profession_id");
        auto experience = req.form.Int("experience");
        if (!profession || *profession < 1 || *profession > kMaxId || !experience || *experience > kMaxGain)
            return Status(-1);
        // Work only adds experience, and only in a profession the player was hired in.
        if (*experience < 0 || !WorkedIn(req.db, *player, *profession)) return Status(-1);
        AddProfessionExperience(req.db, *player, *profession, *experience);
        return Status(1);
    });
}
