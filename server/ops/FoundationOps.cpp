// Operations every server answers whatever the game's features: the API version check.
#include "server/GameServer.h"

LPSERVER_FEATURE(Foundation) {
    server.RegisterOperation("getAPIVersion", [](lpserver::OpRequest& req) {
        return lpserver::StatusData(1, {{"api_version", req.server.ApiVersion()}});
    });
}
