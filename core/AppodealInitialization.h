#pragma once
// The rewarded-advert wrapper as the features call it: set the reward, set its label, ask for a
// video. This build shows no adverts: no video is ever ready, so a request only says so and no
// reward runs.

#include <functional>
#include <string>

#include "platform/scene/Component.h"

class AppodealInitialization : public lp::Component {
 public:
    // The registered wrapper; one that belongs to no scene when none is registered.
    static AppodealInitialization& Instance();

    static void EndAdsRewardEvent(std::function<void()> reward);
    static void NameTypeReward(const std::string& label);
    static bool HasEndAdsRewardEvent() { return static_cast<bool>(_endAdsRewardEvent); }
    static const std::string& NameTypeReward() { return _nameTypeReward; }

    // Whether a rewarded video is ready to show.
    bool IsLoadingVideo = false;
    void OneShowAdvertising();

 private:
    static inline std::function<void()> _endAdsRewardEvent;
    static inline std::string _nameTypeReward;
};
