#pragma once
// The desktop stand-in of the rewarded-video SDK: a video is ready soon after initialisation;
// showing it puts a 3-second "advert" overlay over the whole screen (it takes every touch), then
// reports the video finished and closed, and loads the next one. Its close button
// ("AdvertOverlay/CloseButton") ends it early: closed, not finished, and the next one loads.

#include <memory>

#include "platform/services/IAdvertSdk.h"

namespace lp {

class GameObject;

class DesktopAdvertSdk : public IAdvertSdk {
 public:
    static constexpr double kAdvertSeconds = 3.0;
    static constexpr const char* kOverlayName = "AdvertOverlay";
    static constexpr const char* kCloseButtonName = "CloseButton";

    DesktopAdvertSdk();
    ~DesktopAdvertSdk() override;

    void Initialize(const std::string& appKey) override;
    bool IsInitialized() const override;
    bool IsLoaded() const override;
    bool CanShow(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Cache() override;
    void SetAutoCache(bool enabled) override;
    bool IsAutoCacheEnabled() const override;
    void SetTriggerOnLoadedOnPrecache(bool enabled) override;
    void SetListener(IRewardedVideoListener* listener) override;
    void SetOnInitializationFinished(std::function<void(const std::string&)> handler) override;

    bool showing() const;

    struct State;

 private:
    void LoadSoon();

    std::shared_ptr<State> state_;
};

}  // namespace lp
