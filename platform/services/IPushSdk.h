#pragma once
// The push-messaging SDK: dependency check, permission, the device token, incoming messages.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lp {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };

struct PushMessage {
    std::string messageId;
    std::string from;
    std::string title;
    std::string body;
    std::vector<std::pair<std::string, std::string>> data;
    // The message as one JSON object, for the log.
    std::string ToJson() const;
};

// Either the token or the failure's message.
struct PushTokenResult {
    std::optional<std::string> token;
    std::string error;
};

class IPushSdk {
 public:
    virtual ~IPushSdk() = default;
    // The outcome arrives on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual bool TokenRegistrationOnInitEnabled() const = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    // Asks for the notification permission; the answer is not reported.
    virtual void RequestPermission() = 0;
    virtual void GetToken(std::function<void(PushTokenResult)> done) = 0;
    virtual int AddMessageListener(std::function<void(const PushMessage&)> listener) = 0;
    virtual void RemoveMessageListener(int id) = 0;
};

}  // namespace lp
