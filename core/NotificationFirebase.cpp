/*
 * Gets the device's push token, stores it and registers it with the game server under the player's
 * uid and language. Start asks for the token, its arrival starts SetTokenToServer, and a send that
 * lacks a value, is refused or throws is repeated through UpdateToken after kRetrySeconds. The
 * first accepted send starts WatchAccount, which registers again when the stored uid changes. The
 * flag _isSetTokenToServer and _acceptedUid together say for which account the server has the
 * token.
 */
#include "core/NotificationFirebase.h"

#include <exception>

#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Survivors.h"
#include "platform/services/IPushSdk.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Strings.h"
#include "platform/time/Awaitables.h"

namespace {

bool Blank(const std::string& text) { return lp::Trim(text).empty(); }

}  // namespace

NotificationFirebase* NotificationFirebase::Instance() {
    return lp::SurvivorInstance<NotificationFirebase>();
}

void NotificationFirebase::Awake() {
    // Only the message's id: its text is the sender's business.
    _messageListener = lp::Services::Push().AddMessageListener([](const lp::PushMessage& message) {
        lp::Log::Info("Received a push message: " + message.messageId);
    });
    lp::KeepFirstCopy(this);
}

void NotificationFirebase::OnDestroy() {
    // Zero stands for no listener, so a copy that never registered one removes nothing.
    if (_messageListener != 0) lp::Services::Push().RemoveMessageListener(_messageListener);
    _messageListener = 0;
}

void NotificationFirebase::Start() {
    lp::Ref<NotificationFirebase> self(this);
    // The answer may come after this object is gone, hence the Ref test first. The status is only
    // logged; the permission and the token are requested either way.
    lp::Services::Push().CheckAndFixDependencies([self](lp::DependencyStatus status) {
        if (!self) return;
        lp::Log::Info(status == lp::DependencyStatus::Available ? "Push dependencies available"
                                                                : "Push dependencies not available");
        lp::IPushSdk& sdk = lp::Services::Push();
        if (!sdk.TokenRegistrationOnInitEnabled()) sdk.SetTokenRegistrationOnInitEnabled(true);
        sdk.RequestPermission();
        self->GetTokenAsync();
    });
    StartRoutine(ResendingGetToken());
}

// A single second attempt, made only if no token has arrived by then.
lp::Routine NotificationFirebase::ResendingGetToken() {
    co_await lp::WaitForSeconds(kRetrySeconds);
    if (!_isGetFirebaseToken) GetTokenAsync();
}

void NotificationFirebase::GetTokenAsync() {
    lp::Ref<NotificationFirebase> self(this);
    lp::Services::Push().GetToken([self](lp::PushTokenResult result) {
        if (!self) return;
        if (!result.token) {
            lp::Log::Error("The push token was not received: " + result.error);
            return;
        }
        PlayerPrefsSafe::SetString(TOKEN_FAIRBASE, *result.token);
        lp::Log::Info("The push token was received");
        self->_isGetFirebaseToken = true;
        // The token is stored before the send starts, because SetTokenToServer reads it back from
        // the store.
        self->StartRoutine(self->SetTokenToServer());
    });
}

// All three values must be more than blanks. The log tells only whether uid and token are present,
// and shows just the language itself.
bool NotificationFirebase::CheckSetToken(const std::string& uid, const std::string& language,
                                         const std::string& token) {
    const bool ready = !Blank(uid) && !Blank(language) && !Blank(token);
    lp::Log::Info(std::string("CheckSetToken: uid ") + (Blank(uid) ? "missing" : "present") + ", language " +
                  (Blank(language) ? "missing" : language) + ", token " +
                  (Blank(token) ? "missing" : "present"));
    return ready;
}

void NotificationFirebase::UpdateToken() {
    lp::Ref<NotificationFirebase> self(this);
    InvokeAfter(kRetrySeconds, [self] {
        if (self) self->StartRoutine(self->SetTokenToServer());
    });
}

lp::Task<void> NotificationFirebase::SetTokenToServer() {
    // The values are read anew on each attempt, so a retry picks up a uid or language that was
    // stored after the last one failed.
    const std::string uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    const std::string language = PlayerPrefsSafe::GetString(Language::LocAcronym);
    const std::string token = PlayerPrefsSafe::GetString(TOKEN_FAIRBASE);
    if (!CheckSetToken(uid, language, token)) {
        UpdateToken();
        co_return;
    }
    // Ends a surplus send, such as one started by a second token answer, once this uid has been
    // accepted.
    if (_isSetTokenToServer && uid == _acceptedUid) co_return;
    lp::Log::Info("Sending the push token (language " + language + ")");
    try {
        // The client lives in the coroutine's frame and so stays alive across the await.
        HttpClient client;
        const ResponseStatusModel answer = co_await client.SetFireBaseToken(uid, language, token);
        if (answer.status != 1) {
            lp::Log::Info("The push token was refused, status " + std::to_string(answer.status));
            UpdateToken();
            co_return;
        }
        lp::Log::Info("The push token was accepted (language " + language + ")");
        _isSetTokenToServer = true;
        // Keeps the uid that was sent, not the one stored now: if the account changed during the
        // request, WatchAccount still sees the difference.
        _acceptedUid = uid;
        // Later accepted sends come through here too; the flag keeps a single watch running.
        if (!_watching) {
            _watching = true;
            StartRoutine(WatchAccount());
        }
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("The push token was not sent: ") + error.what());
        UpdateToken();
    }
}

lp::Routine NotificationFirebase::WatchAccount() {
    while (true) {
        co_await lp::WaitForSeconds(kRetrySeconds);
        const std::string uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
        // A send already on its way (or retrying) is left to finish.
        if (!_isSetTokenToServer || Blank(uid) || uid == _acceptedUid) continue;
        // Cleared before the new send, so the following passes skip until the server accepts.
        // After a change from A to B, the flag stays false until B is stored as _acceptedUid.
        _isSetTokenToServer = false;
        // Leaving the account wiped the stored token with the rest.
        if (Blank(PlayerPrefsSafe::GetString(TOKEN_FAIRBASE))) {
            GetTokenAsync();
        } else {
            StartRoutine(SetTokenToServer());
        }
    }
}
