#pragma once
// The push SDK of tests: each step answers as scripted, at once or when the test releases it.

#include <deque>
#include <map>

#include "platform/services/IPushSdk.h"

namespace lp {

class ScriptedPushSdk : public IPushSdk {
 public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    bool TokenRegistrationOnInitEnabled() const override { return autoInit_; }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { autoInit_ = enabled; }
    void RequestPermission() override { ++permissionRequests_; }
    void GetToken(std::function<void(PushTokenResult)> done) override;
    int AddMessageListener(std::function<void(const PushMessage&)> listener) override;
    void RemoveMessageListener(int id) override { listeners_.erase(id); }

    // Script.
    void SetDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    // The answer of the next token requests, in order; the last one repeats.
    void QueueToken(std::string token) { tokenAnswers_.push_back({std::move(token), {}}); }
    void QueueTokenFailure(std::string error) { tokenAnswers_.push_back({std::nullopt, std::move(error)}); }
    // While held, answers wait for Release...().
    void HoldAnswers(bool hold) { hold_ = hold; }
    bool ReleaseDependencyCheck();
    bool ReleaseToken();
    void Deliver(const PushMessage& message);

    int permissionRequests() const { return permissionRequests_; }
    int tokenRequests() const { return tokenRequests_; }
    int dependencyChecks() const { return dependencyChecks_; }
    size_t listenerCount() const { return listeners_.size(); }

 private:
    PushTokenResult NextToken();

    bool autoInit_ = false;
    bool hold_ = false;
    int permissionRequests_ = 0;
    int tokenRequests_ = 0;
    int dependencyChecks_ = 0;
    int nextListener_ = 1;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    std::deque<PushTokenResult> tokenAnswers_;
    std::deque<std::function<void(DependencyStatus)>> heldChecks_;
    std::deque<std::function<void(PushTokenResult)>> heldTokens_;
    std::map<int, std::function<void(const PushMessage&)>> listeners_;
};

}  // namespace lp
