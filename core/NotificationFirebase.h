#pragma once
// The push-token report: registers the device with the push SDK, keeps its token under
// "TOKEN_FAIRBASE" and tells the game server the token with the player's uid and language,
// retrying every 20 s until the server accepts it. One surviving copy (the first). The log never
// holds the uid or the token, which together address this player's device.

#include <string>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class NotificationFirebase : public lp::Component {
 public:
    static constexpr double kRetrySeconds = 20.0;
    static inline const std::string TOKEN_FAIRBASE = "TOKEN_FAIRBASE";

    static NotificationFirebase* Instance();

    bool _isGetFirebaseToken = false;
    bool _isSetTokenToServer = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks the SDK for the token; a received token is stored and sent.
    void GetTokenAsync();
    lp::Task<void> SetTokenToServer();
    // The uid, the language and the token are all there and not blank.
    static bool CheckSetToken(const std::string& uid, const std::string& language, const std::string& token);

 private:
    lp::Routine ResendingGetToken();
    // Sends again after 20 s.
    void UpdateToken();
    // Once accepted, the token belongs to the uid it went with: another account on this device
    // (a login, a new guest after leaving) gets it too.
    lp::Routine WatchAccount();

    int _messageListener = 0;
    std::string _acceptedUid;
    bool _watching = false;
};
