#pragma once
// The rewarded-advert wrapper: starts the advertising SDK (retrying until it is up), polls
// whether a video is ready, shows one on request and, when a video was watched to the end, runs
// the one pending reward, reports the visit and counts the advert (locally and as achievement
// progress). The boot scene's copy survives scene changes; the first copy stays registered.
//
// Callers set the reward action, then its label, then ask for a video:
//   AppodealInitialization::EndAdsRewardEvent(action);
//   AppodealInitialization::NameTypeReward("Shop: 1500");
//   AppodealInitialization::Instance().OneShowAdvertising();
// The action runs only after a finished video and may outlive the panel that set it, so it holds
// Refs to what it touches.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/IAdvertSdk.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class AppodealInitialization : public lp::Component, public lp::IRewardedVideoListener {
 public:
    static inline const std::string kPlacement = lp::IAdvertSdk::kDefaultPlacement;
    static constexpr double kRetrySeconds = 2.0;
    static constexpr const char* kAdvertVisit = "scene_monetization_show_ad";

    // The registered wrapper; without one, a stand-in that belongs to no scene (no snackbar, no
    // routines, not the SDK's listener).
    static AppodealInitialization& Instance();

    // The pending reward: set, or cleared with an empty action. Every change is logged.
    static void EndAdsRewardEvent(std::function<void()> action);
    static bool HasEndAdsRewardEvent();
    // The pending reward's label, used in log lines only; "" clears it.
    static void NameTypeReward(const std::string& label);
    static const std::string& NameTypeReward();

    // The last poll's answer: a video is loaded and may be shown at the placement.
    bool IsLoadingVideo = false;
    lp::Ref<lp::GameObject> _snackbarObject;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows a video now if one is ready; else asks for one or tells the player it is loading.
    void OneShowAdvertising();

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override {}
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClosed(bool) override {}
    void OnRewardedVideoExpired() override {}
    void OnRewardedVideoClicked() override {}

    // Raises the stored count of watched adverts and reports it as achievement progress.
    static lp::Task<void> AddAdsProgress();

 private:
    lp::Routine InitializationRetry(std::string appKey);
    lp::Routine ReadyPoll();
};
