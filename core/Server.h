#pragma once
// The process-wide view of the game server: the connection flag that the connection watch keeps,
// and the player-facing message for a failed request.

#include <string>

class Server {
 public:
    static Server& Instance();

    // False until the connection watch's first probe; then whether "getAPIVersion" was answered
    // with status 1.
    bool IsConnectToServer = false;

    // For button flows that caught an HttpClientException: shows the localized connection error
    // on the snackbar, never the raw message.
    void ShowMessageError(const std::string& message);
};
