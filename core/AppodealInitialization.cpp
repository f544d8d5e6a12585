#include "core/AppodealInitialization.h"

#include "platform/services/Log.h"

AppodealInitialization& AppodealInitialization::Instance() {
    // Kept for the process and never destroyed: it belongs to no scene.
    static auto* unplaced = new AppodealInitialization();
    return *unplaced;
}

void AppodealInitialization::EndAdsRewardEvent(std::function<void()> reward) {
    _endAdsRewardEvent = std::move(reward);
}

void AppodealInitialization::NameTypeReward(const std::string& label) { _nameTypeReward = label; }

void AppodealInitialization::OneShowAdvertising() {
    lp::Log::Info("AppodealInitialization: no rewarded video in this build (" + _nameTypeReward + ")");
}
