/*
 * Answers push requests from a script, either at once or through queues of held callbacks that the
 * Release methods empty one at a time, oldest first. Messages go to the registered listeners
 * directly from Deliver.
 */
#include "platform/services/ScriptedPushSdk.h"

#include <vector>

namespace lp {

void ScriptedPushSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++dependencyChecks_;
    if (hold_) {
        heldChecks_.push_back(std::move(done));
        return;
    }
    if (done) done(dependencyStatus_);
}

PushTokenResult ScriptedPushSdk::NextToken() {
    if (tokenAnswers_.empty()) return {std::nullopt, "no token scripted"};
    PushTokenResult answer = tokenAnswers_.front();
    // The last answer stays in the queue: tokens a and b give a, b, b.
    if (tokenAnswers_.size() > 1) tokenAnswers_.pop_front();
    return answer;
}

void ScriptedPushSdk::GetToken(std::function<void(PushTokenResult)> done) {
    ++tokenRequests_;
    if (hold_) {
        heldTokens_.push_back(std::move(done));
        return;
    }
    if (done) done(NextToken());
}

bool ScriptedPushSdk::ReleaseDependencyCheck() {
    if (heldChecks_.empty()) return false;
    // Taken off the queue before it runs, so a callback that asks again joins the back.
    auto done = std::move(heldChecks_.front());
    heldChecks_.pop_front();
    if (done) done(dependencyStatus_);
    return true;
}

bool ScriptedPushSdk::ReleaseToken() {
    if (heldTokens_.empty()) return false;
    auto done = std::move(heldTokens_.front());
    heldTokens_.pop_front();
    // The token is chosen at release, so one queued after the request still counts.
    if (done) done(NextToken());
    return true;
}

int ScriptedPushSdk::AddMessageListener(std::function<void(const PushMessage&)> listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ScriptedPushSdk::Deliver(const PushMessage& message) {
    // Iterating a copy lets listeners add or remove others; one removed meanwhile still gets this
    // message.
    std::vector<std::function<void(const PushMessage&)>> current;
    for (const auto& [id, listener] : listeners_) current.push_back(listener);
    for (const auto& listener : current) {
        if (listener) listener(message);
    }
}

}  // namespace lp
