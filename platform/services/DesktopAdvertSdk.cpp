/*
 * Plays the part of a rewarded-video SDK with an overlay built from the game's own UI objects.
 * Initialize or Cache queues a load, Show uses the loaded video up and puts up the overlay, and
 * either the countdown or the close button takes it down, tells the listener and, with
 * auto-caching on, queues the next load. All of them work on one shared State, which queued calls
 * and the overlay's parts hold only weakly, so they do nothing once the SDK is gone.
 */
#include "platform/services/DesktopAdvertSdk.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Ref.h"
#include "platform/services/Log.h"
#include "platform/services/MainThreadDelivery.h"
#include "platform/services/NumberCast.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace lp {

// The listener and the overlay are plain pointers that State does not own. A non-null overlay is
// what marks an advert as running.
struct DesktopAdvertSdk::State {
    IRewardedVideoListener* listener = nullptr;
    std::function<void(const std::string&)> onInitialized;
    bool initialized = false;
    bool loaded = false;
    bool loading = false;
    bool autoCache = true;
    GameObject* overlay = nullptr;
};

namespace {

// The next video is ready on a later frame.
void LoadLater(const std::shared_ptr<DesktopAdvertSdk::State>& sdk) {
    // One video at most is held or on its way, so repeated Cache calls, or a Cache from inside a
    // listener callback, queue no second load.
    if (sdk->loaded || sdk->loading) return;
    sdk->loading = true;
    DeliverOnMainThread([weak = std::weak_ptr<DesktopAdvertSdk::State>(sdk)] {
        auto state = weak.lock();
        if (!state || !state->loading) return;
        state->loading = false;
        state->loaded = true;
        // The listener is looked up at delivery, so one set after the load was queued still hears
        // of it.
        if (state->listener) state->listener->OnRewardedVideoLoaded(false);
    });
}

// Counts the advert down on the wall clock's frame deltas, so a paused game still ends it.
class AdvertCountdown : public Component {
 public:
    AdvertCountdown(std::weak_ptr<DesktopAdvertSdk::State> sdk, Text* label)
        : sdk_(std::move(sdk)), label_(label) {}

    void Update() override {
        left_ -= Time::unscaledDeltaTime();
        if (left_ > 0) {
            // Rounded up, so the label reads 3 from 2.9 seconds left, 1 from 0.4, and never 0.
            label_->SetText("AD  " + std::to_string(SaturatedTrunc<int>(std::ceil(left_))));
            return;
        }
        GameObject* overlay = gameObject();
        auto sdk = sdk_.lock();
        Destroy(overlay);
        // If the advert was already closed, State no longer points to this overlay and nothing is
        // reported twice. After Destroy the pointer is only compared, not followed.
        if (!sdk || sdk->overlay != overlay) return;
        // Cleared before the callbacks, so a listener that asks showing() from within them gets
        // false.
        sdk->overlay = nullptr;
        // Read once, so finished and closed reach the same listener even if the first call
        // replaces it in State.
        if (IRewardedVideoListener* listener = sdk->listener) {
            listener->OnRewardedVideoFinished(1.0, "coins");
            listener->OnRewardedVideoClosed(true);
        }
        if (sdk->autoCache) LoadLater(sdk);
    }

 private:
    std::weak_ptr<DesktopAdvertSdk::State> sdk_;
    Text* label_;
    double left_ = DesktopAdvertSdk::kAdvertSeconds;
};

// The viewer left before the end: nothing is earned, and the next video loads.
void CloseEarly(const std::shared_ptr<DesktopAdvertSdk::State>& sdk, GameObject* overlay) {
    if (sdk->overlay != overlay) return;
    Destroy(overlay);
    sdk->overlay = nullptr;
    // Closed with false and no finished call before it is how the listener tells this from a full
    // viewing.
    if (IRewardedVideoListener* listener = sdk->listener) listener->OnRewardedVideoClosed(false);
    if (sdk->autoCache) LoadLater(sdk);
}

}  // namespace

DesktopAdvertSdk::DesktopAdvertSdk() : state_(std::make_shared<State>()) {}

DesktopAdvertSdk::~DesktopAdvertSdk() {
    // The overlay is destroyed only while the engine still exists; at shutdown the engine may go
    // first.
    if (state_->overlay && Engine::Exists()) Destroy(state_->overlay);
}

void DesktopAdvertSdk::Initialize(const std::string&) {
    if (state_->initialized) return;
    state_->initialized = true;
    // Queued instead of called here, so a handler set right after Initialize still gets the
    // message.
    DeliverOnMainThread([weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock(); state && state->onInitialized)
            state->onInitialized("desktop adverts ready");
    });
    if (state_->autoCache) LoadSoon();
}

void DesktopAdvertSdk::LoadSoon() { LoadLater(state_); }

bool DesktopAdvertSdk::IsInitialized() const { return state_->initialized; }
bool DesktopAdvertSdk::IsLoaded() const { return state_->loaded; }
bool DesktopAdvertSdk::showing() const { return state_->overlay != nullptr; }

// A video cached before Initialize counts as loaded but cannot be shown until Initialize has run.
// The placement makes no difference.
bool DesktopAdvertSdk::CanShow(const std::string&) const {
    return state_->initialized && state_->loaded && !state_->overlay;
}

// A refusal is reported later through the queue, while success calls OnRewardedVideoShown before
// Show returns.
void DesktopAdvertSdk::Show(const std::string& placement) {
    if (!CanShow(placement) || !Engine::Exists()) {
        DeliverOnMainThread([weak = std::weak_ptr<State>(state_)] {
            if (auto state = weak.lock(); state && state->listener)
                state->listener->OnRewardedVideoShowFailed();
        });
        return;
    }
    state_->loaded = false;

    GameObject* overlay = GameObject::Create(kOverlayName);
    overlay->AddComponent<RectTransform>();
    auto* canvas = overlay->AddComponent<Canvas>();
    canvas->SetSortingOrder(32767);
    DontDestroyOnLoad(overlay);
    GameObject* shade = GameObject::Create("Shade", overlay);
    shade->AddComponent<RectTransform>()->Stretch();
    shade->AddComponent<Image>()->SetColor(Color{0.05f, 0.05f, 0.08f, 0.92f});
    GameObject* label = GameObject::Create("Label", overlay);
    label->AddComponent<RectTransform>()->Stretch();
    // Matches what the countdown would print at its full 3 seconds, until its first Update.
    auto* text = label->AddComponent<Text>("AD  3");
    text->SetFontSize(96);
    text->SetRaycastTarget(false);

    GameObject* close = GameObject::Create(kCloseButtonName, overlay);
    close->AddComponent<RectTransform>()->Place({0.9f, 0.95f}, {140, 140});
    close->AddComponent<Image>()->SetColor(Color{0.35f, 0.37f, 0.45f, 1.0f});
    close->AddComponent<Button>()->onClick.AddListener(
        [weak = std::weak_ptr<State>(state_), overlay = Ref<GameObject>(overlay)] {
            if (auto state = weak.lock(); state && overlay) CloseEarly(state, overlay.get());
        });
    GameObject* cross = GameObject::Create("Label", close);
    cross->AddComponent<RectTransform>()->Stretch();
    auto* crossText = cross->AddComponent<Text>("X");
    crossText->SetFontSize(64);
    crossText->SetRaycastTarget(false);

    overlay->AddComponent<AdvertCountdown>(std::weak_ptr<State>(state_), text);
    // Set before the listener is told, so showing() is already true inside that call.
    state_->overlay = overlay;

    if (state_->listener) state_->listener->OnRewardedVideoShown();
}

void DesktopAdvertSdk::Cache() { LoadSoon(); }

// Switching this on starts no load by itself; the flag is read at Initialize and when an advert
// ends.
void DesktopAdvertSdk::SetAutoCache(bool enabled) { state_->autoCache = enabled; }
bool DesktopAdvertSdk::IsAutoCacheEnabled() const { return state_->autoCache; }
void DesktopAdvertSdk::SetTriggerOnLoadedOnPrecache(bool) {}
void DesktopAdvertSdk::SetListener(IRewardedVideoListener* listener) { state_->listener = listener; }

void DesktopAdvertSdk::SetOnInitializationFinished(std::function<void(const std::string&)> handler) {
    state_->onInitialized = std::move(handler);
}

}  // namespace lp
