#pragma once
// The desktop push SDK stand-in: always available, and a token derived from the device id, so
// the same device always reports the same token. No messages arrive.

#include <map>

#include "platform/services/IPushSdk.h"

namespace lp {

class DesktopPushSdk : public IPushSdk {
 public:
    explicit DesktopPushSdk(std::string deviceId) : deviceId_(std::move(deviceId)) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    bool TokenRegistrationOnInitEnabled() const override { return autoInit_; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { autoInit_ = enabled; }
    void RequestPermission() override {}
    void GetToken(std::function<void(PushTokenResult)> done) override;
    int AddMessageListener(std::function<void(const PushMessage&)> listener) override;
    void RemoveMessageListener(int id) override { listeners_.erase(id); }

    // The token of a device id.
    static std::string TokenFor(const std::string& deviceId);

 private:
    std::string deviceId_;
    bool autoInit_ = false;
    int nextListener_ = 1;
    std::map<int, std::function<void(const PushMessage&)>> listeners_;
};

}  // namespace lp
