// The lifestyle catalogue and the skills each playable character may study, seeded from the
// game's built-in copies.
#include <string>

#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/LifestyleCatalogue.h"

namespace lpserver {

// Seeds the lifestyle catalogue and one skill catalogue per character from JSON data files, then
// answers list requests and row lookups from the database. Seeding, lookup and listing build the
// per-character name through the same function, so character 3 is "character_skills_3" in each of
// them.
std::string SkillCatalogueOf(std::int64_t characterId) {
    return "character_skills_" + std::to_string(characterId);
}

nlohmann::json LifestyleRow(Db& db, std::int64_t lifestyleId) {
    return CatalogueRow(db, kLifestyleCatalogue, "lifestyle_id", lifestyleId);
}

nlohmann::json CharacterSkillRow(Db& db, std::int64_t characterId, std::int64_t lifestyleId) {
    // The range matches the catalogues seeded below. Another id gives a null row without a lookup,
    // so test the result before reading its fields.
    if (characterId < 2 || characterId > 4) return nullptr;
    return CatalogueRow(db, SkillCatalogueOf(characterId), "lifestyle_id", lifestyleId);
}

}  // namespace lpserver

LPSERVER_FEATURE(Lifestyles) {
    using namespace lpserver;
    SeedCatalogue(server, kLifestyleCatalogue, "data/Lifestyles.json");
    for (int character : {2, 3, 4})
        SeedCatalogue(server, SkillCatalogueOf(character),
                      "data/SkillsCharacter" + std::to_string(character) + ".json");

    server.RegisterOperation("getLifestyles", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, kLifestyleCatalogue));
    });

    server.RegisterOperation("getLifestylesAvailableToCharacter", [](OpRequest& req) {
        const auto character = req.form.Int("character_id");
        // The empty case is tested first because the comparisons dereference the value; 1 and 5
        // answer -1.
        if (!character || *character < 2 || *character > 4) return Status(-1);
        return StatusData(1, CatalogueRows(req.db, SkillCatalogueOf(*character)));
    });
}
