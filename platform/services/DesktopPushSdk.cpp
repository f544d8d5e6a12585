/*
 * Answers push requests without a network: replies are queued for the main thread, and an empty
 * callback is ignored.
 */
#include "platform/services/DesktopPushSdk.h"

#include "platform/services/MainThreadDelivery.h"
#include "platform/services/Sha256.h"

namespace lp {

std::string DesktopPushSdk::TokenFor(const std::string& deviceId) {
    return "desktop:" + Sha256Hex("lifepath push token " + deviceId);
}

void DesktopPushSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    DeliverOnMainThread([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopPushSdk::GetToken(std::function<void(PushTokenResult)> done) {
    if (!done) return;
    // The token is computed now and captured by value, so the queued reply does not touch this
    // object.
    DeliverOnMainThread([done = std::move(done), token = TokenFor(deviceId_)] {
        done(PushTokenResult{token, {}});
    });
}

// Ids count up from 1 and are not reused after removal.
int DesktopPushSdk::AddMessageListener(std::function<void(const PushMessage&)> listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

}  // namespace lp
