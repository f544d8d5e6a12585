#include "core/AppodealInitialization.h"

#include "platform/services/Log.h"

namespace {

std::function<void()>& Pending() {
    static std::function<void()> action;
    return action;
}

std::string& Label() {
    static std::string label;
    return label;
}

}  // namespace

AppodealInitialization& AppodealInitialization::Instance() {
    static AppodealInitialization instance;
    return instance;
}

void AppodealInitialization::EndAdsRewardEvent(std::function<void()> action) {
    Pending() = std::move(action);
}

bool AppodealInitialization::HasEndAdsRewardEvent() { return static_cast<bool>(Pending()); }

void AppodealInitialization::NameTypeReward(const std::string& label) { Label() = label; }

const std::string& AppodealInitialization::NameTypeReward() { return Label(); }

void AppodealInitialization::OneShowAdvertising() {
    lp::Log::Info("No rewarded video in this build; nothing granted for: " + Label());
    Pending() = nullptr;
    Label().clear();
}
