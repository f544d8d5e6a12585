// The rewarded-advert wrapper as this build has it: no advertising network is wired in, so no
// video is ever ready; a request logs one line and grants nothing, and its pending reward is
// dropped with it.
//
// Callers set the reward action, then its label, then ask for a video:
//   AppodealInitialization::EndAdsRewardEvent(action);
//   AppodealInitialization::NameTypeReward("Health: 15");
//   AppodealInitialization::Instance().OneShowAdvertising();
#pragma once

#include <functional>
#include <string>

class AppodealInitialization {
 public:
    static AppodealInitialization& Instance();

    // The pending reward: set, or cleared with an empty action.
    static void EndAdsRewardEvent(std::function<void()> action);
    static bool HasEndAdsRewardEvent();
    // The pending reward's label, used in log lines only; "" clears it.
    static void NameTypeReward(const std::string& label);
    static const std::string& NameTypeReward();

    bool IsLoadingVideo = false;

    void OneShowAdvertising();
};
