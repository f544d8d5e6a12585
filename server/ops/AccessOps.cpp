// "getCharacterLevelSceneStatuses": which home-screen features are hidden, locked or open, and
// from which character level.
#include "server/Catalogue.h"
#include "server/GameServer.h"

LPSERVER_FEATURE(AccessStates) {
    using namespace lpserver;
    SeedCatalogue(server, "buttons_statuses", "data/ButtonsStatuses.json");
    server.RegisterOperation("getCharacterLevelSceneStatuses", [](OpRequest& req) {
        return StatusData(1, CatalogueRows(req.db, "buttons_statuses"));
    });
}
