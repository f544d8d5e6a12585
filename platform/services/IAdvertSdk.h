#pragma once
// The rewarded-video advertising SDK.

#include <functional>
#include <string>

namespace lp {

// Callbacks of the rewarded video, called on the main thread.
class IRewardedVideoListener {
 public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoFinished(double amount, const std::string& currency) = 0;
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

class IAdvertSdk {
 public:
    static constexpr const char* kDefaultPlacement = "default";

    virtual ~IAdvertSdk() = default;
    // Starts the SDK for rewarded video.
    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool CanShow(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual void Cache() = 0;
    virtual void SetAutoCache(bool enabled) = 0;
    virtual bool IsAutoCacheEnabled() const = 0;
    // Whether a loaded precache video is reported too.
    virtual void SetTriggerOnLoadedOnPrecache(bool enabled) = 0;
    // Not owned; nullptr removes it.
    virtual void SetListener(IRewardedVideoListener* listener) = 0;
    // Called with a text describing the outcome once initialisation finishes.
    virtual void SetOnInitializationFinished(std::function<void(const std::string&)> handler) = 0;
};

}  // namespace lp
