#pragma once
// The advertising SDK of tests: the test decides when initialisation succeeds, when a video
// loads, and how each show ends. Listener calls happen at once, inside the call that causes them.

#include <deque>
#include <vector>

#include "platform/services/IAdvertSdk.h"

namespace lp {

class ScriptedAdvertSdk : public IAdvertSdk {
 public:
    enum class ShowOutcome { Finished, ClosedEarly, ShowFailed };

    void Initialize(const std::string& appKey) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoaded() const override { return loaded_; }
    bool CanShow(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Cache() override { ++cacheRequests_; }
    void SetAutoCache(bool enabled) override { autoCache_ = enabled; }
    bool IsAutoCacheEnabled() const override { return autoCache_; }
    void SetTriggerOnLoadedOnPrecache(bool enabled) override { triggerOnPrecache_ = enabled; }
    void SetListener(IRewardedVideoListener* listener) override { listener_ = listener; }
    void SetOnInitializationFinished(std::function<void(const std::string&)> handler) override {
        onInitialized_ = std::move(handler);
    }

    // Script: how many Initialize calls fail before one succeeds (0: the first succeeds).
    void FailInitializations(int count) { failingInitializations_ = count; }
    // A video becomes loaded (listener told); FailLoad reports a failed load.
    void LoadVideo(bool isPrecache = false);
    void FailLoad();
    void ExpireVideo();
    // Whether CanShow answers true for a loaded video (true by default).
    void SetCanShow(bool canShow) { canShow_ = canShow; }
    // The outcome of the next shows, in order; Finished when none is queued.
    void QueueShowOutcome(ShowOutcome outcome) { outcomes_.push_back(outcome); }
    void SetReward(double amount, std::string currency);

    const std::vector<std::string>& initializeKeys() const { return initializeKeys_; }
    const std::vector<std::string>& shownPlacements() const { return shownPlacements_; }
    int cacheRequests() const { return cacheRequests_; }
    bool triggerOnPrecache() const { return triggerOnPrecache_; }

 private:
    IRewardedVideoListener* listener_ = nullptr;
    std::function<void(const std::string&)> onInitialized_;
    bool initialized_ = false;
    bool loaded_ = false;
    bool canShow_ = true;
    bool autoCache_ = true;
    bool triggerOnPrecache_ = false;
    int failingInitializations_ = 0;
    int cacheRequests_ = 0;
    double rewardAmount_ = 1.0;
    std::string rewardCurrency_ = "coins";
    std::deque<ShowOutcome> outcomes_;
    std::vector<std::string> initializeKeys_;
    std::vector<std::string> shownPlacements_;
};

}  // namespace lp
