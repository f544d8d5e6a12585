/*
 * Plays an advertising SDK from a script, keeping the initialised and loaded flags that decide
 * whether a video can be shown. Initialize and a successful load set them; Show takes the next
 * queued outcome, uses up the video and reports each stage to the listener.
 */
#include "platform/services/ScriptedAdvertSdk.h"

namespace lp {

void ScriptedAdvertSdk::Initialize(const std::string& appKey) {
    initializeKeys_.push_back(appKey);
    if (failingInitializations_ > 0) {
        --failingInitializations_;
        if (onInitialized_) onInitialized_("failed");
        return;
    }
    initialized_ = true;
    if (onInitialized_) onInitialized_("initialized");
}

bool ScriptedAdvertSdk::CanShow(const std::string&) const { return initialized_ && loaded_ && canShow_; }

void ScriptedAdvertSdk::LoadVideo(bool isPrecache) {
    loaded_ = true;
    // A precached video counts as loaded even when the listener is not told of it.
    if (listener_ && (!isPrecache || triggerOnPrecache_)) listener_->OnRewardedVideoLoaded(isPrecache);
}

void ScriptedAdvertSdk::FailLoad() {
    loaded_ = false;
    if (listener_) listener_->OnRewardedVideoFailedToLoad();
}

void ScriptedAdvertSdk::ExpireVideo() {
    loaded_ = false;
    if (listener_) listener_->OnRewardedVideoExpired();
}

void ScriptedAdvertSdk::SetReward(double amount, std::string currency) {
    rewardAmount_ = amount;
    rewardCurrency_ = std::move(currency);
}

void ScriptedAdvertSdk::Show(const std::string& placement) {
    shownPlacements_.push_back(placement);
    ShowOutcome outcome = ShowOutcome::Finished;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    // The queued outcome is already taken, so a show that cannot start still uses one up.
    if (!CanShow(placement)) outcome = ShowOutcome::ShowFailed;
    // One listener gets the whole sequence, even if a callback sets another.
    IRewardedVideoListener* listener = listener_;
    if (outcome == ShowOutcome::ShowFailed) {
        if (listener) listener->OnRewardedVideoShowFailed();
        return;
    }
    // Cleared before the callbacks, so a video loaded from inside one stays loaded.
    loaded_ = false;
    if (!listener) return;
    listener->OnRewardedVideoShown();
    if (outcome == ShowOutcome::Finished) {
        listener->OnRewardedVideoFinished(rewardAmount_, rewardCurrency_);
        listener->OnRewardedVideoClosed(true);
    } else {
        listener->OnRewardedVideoClosed(false);
    }
}

}  // namespace lp
