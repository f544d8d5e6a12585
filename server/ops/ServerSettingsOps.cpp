// "getServerSettings": the prices, limits and coefficients of the game, from the same file the
// game ships as its default settings, with the server's current time.
#include "server/Catalogue.h"
#include "server/GameServer.h"
#include "server/Players.h"

LPSERVER_FEATURE(ServerSettings) {
    using namespace lpserver;
    SeedCatalogue(server, kSettingsCatalogue, "settings/GameSettings.json");

    server.RegisterOperation("getServerSettings", [](OpRequest& req) {
        nlohmann::json rows = CatalogueRows(req.db, kSettingsCatalogue);
        if (rows.empty() || !rows[0].contains("server_settings") || !rows[0]["server_settings"].is_object())
            return Status(-1);
        nlohmann::json settings = rows[0]["server_settings"];
        settings["current_timestamp"] =
            nlohmann::json::array({{{"current_timestamp", MomentText(req.server.Now())}}});
        return StatusData(1, {{"server_settings", std::move(settings)}});
    });
}
