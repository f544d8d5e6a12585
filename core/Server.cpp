/*
 * Logs the raw message, then shows a localized one: "ConnectionError" maps to connection_error,
 * any other text to error_not_identified. In a scene without an object named SnackbarCanvas, only
 * the log line remains.
 */
#include "core/Server.h"

#include "core/FeatureLinks.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"

Server& Server::Instance() {
    static Server instance;
    return instance;
}

void Server::ShowMessageError(const std::string& message) {
    lp::Log::Info(message);
    const std::string key = message == "ConnectionError" ? "connection_error" : "error_not_identified";
    if (lp::GameObject* snackbar = lp::FindObject("SnackbarCanvas")) {
        FeatureLinks::Get().OpenSnackbar(*snackbar, "", key, "ExceptionError");
    }
}
