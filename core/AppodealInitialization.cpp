#include "core/AppodealInitialization.h"

#include <exception>
#include <utility>

#include "core/ClientSettings.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/PlayerPrefsSafe.h"
#include "core/RegistrationVisit.h"
#include "core/Snackbar.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"

namespace {

struct PendingReward {
    std::function<void()> action;
    std::string label;
};

PendingReward& Pending() {
    static PendingReward pending;
    return pending;
}

lp::IAdvertSdk& Sdk() { return lp::Services::Adverts(); }

}  // namespace

AppodealInitialization& AppodealInitialization::Instance() {
    if (AppodealInitialization* registered = lp::SurvivorInstance<AppodealInitialization>())
        return *registered;
    // Kept for the whole process; it has no object, so nothing of the scene machinery touches it.
    static auto* standIn = new AppodealInitialization();
    return *standIn;
}

// There is one slot, so a second action replaces the first. Callers set the action before its
// label, so the label logged while adding is the one from before; when clearing, the action goes
// first so that the log can still name it.
void AppodealInitialization::EndAdsRewardEvent(std::function<void()> action) {
    PendingReward& pending = Pending();
    if (action) {
        lp::Log::Error("Добавление_ивента_endAdsRewardEvent: " + pending.label);
    } else {
        lp::Log::Error("Удаление_ивента_endAdsRewardEvent: " + pending.label);
    }
    pending.action = std::move(action);
}

bool AppodealInitialization::HasEndAdsRewardEvent() { return static_cast<bool>(Pending().action); }

void AppodealInitialization::NameTypeReward(const std::string& label) {
    PendingReward& pending = Pending();
    if (!label.empty()) {
        lp::Log::Info("Добавление_типа_награды: " + label);
    } else {
        lp::Log::Error("Удаление_типа_награды: " + pending.label);
    }
    pending.label = label;
    lp::Log::Error("NameTypeReward: " + label);
}

const std::string& AppodealInitialization::NameTypeReward() { return Pending().label; }

void AppodealInitialization::Awake() { lp::KeepFirstCopy(this); }

void AppodealInitialization::Start() {
    _snackbarObject = lp::FindObject("SnackbarCanvas");
    lp::IAdvertSdk& sdk = Sdk();
    // The listener is set before Initialize, so no early callback is missed.
    sdk.SetListener(this);
    sdk.SetOnInitializationFinished(
        [](const std::string& text) { lp::Log::Info("OnInitializationFinished:" + text); });
    const std::string appKey = ClientSettings::Get().AdvertAppKey;
    sdk.Initialize(appKey);
    sdk.SetTriggerOnLoadedOnPrecache(true);
    StartRoutine(InitializationRetry(appKey));
    StartRoutine(ReadyPoll());
}

void AppodealInitialization::OnDestroy() {
    // Only the registered copy ever became the listener; a later copy leaves it in place.
    if (lp::SurvivorInstance<AppodealInitialization>() == this) {
        Sdk().SetListener(nullptr);
        Sdk().SetOnInitializationFinished(nullptr);
    }
}

// The key is taken by value: the routine goes on after Start has returned, and a reference to its
// local string would dangle.
lp::Routine AppodealInitialization::InitializationRetry(std::string appKey) {
    while (!Sdk().IsInitialized()) {
        Sdk().Initialize(appKey);
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
}

lp::Routine AppodealInitialization::ReadyPoll() {
    while (true) {
        IsLoadingVideo = Sdk().IsLoaded() && Sdk().CanShow(kPlacement);
        // A ready video makes the poll wait twice, four seconds instead of two, so IsLoadingVideo
        // can be that old.
        if (IsLoadingVideo) {
            Sdk().SetTriggerOnLoadedOnPrecache(true);
            co_await lp::WaitForSeconds(kRetrySeconds);
        }
        co_await lp::WaitForSeconds(kRetrySeconds);
    }
}

// Asks the SDK itself and not IsLoadingVideo, which may be out of date. When nothing is shown the
// pending reward stays, and the next finished video pays it unless it is replaced or cleared
// first.
void AppodealInitialization::OneShowAdvertising() {
    lp::IAdvertSdk& sdk = Sdk();
    sdk.SetTriggerOnLoadedOnPrecache(true);
    if (sdk.IsLoaded() && sdk.CanShow(kPlacement)) {
        sdk.Show(kPlacement);
        return;
    }
    if (!sdk.IsAutoCacheEnabled()) {
        sdk.Cache();
        return;
    }
    // Loaded but not allowed at the placement: the loading message would be untrue.
    if (sdk.IsLoaded()) return;
    if (lp::GameObject* object = _snackbarObject.get()) {
        if (auto* snackbar = object->GetComponent<Snackbar>())
            snackbar->OpenSnackbar("", "ads_loading", "ExceptionError");
    }
    lp::Log::Error("Реклама еще грузится, попробуйте еще раз");
}

void AppodealInitialization::OnRewardedVideoLoaded(bool) { Sdk().SetTriggerOnLoadedOnPrecache(true); }

void AppodealInitialization::OnRewardedVideoShowFailed() {
    lp::Log::Error("OnRewardedVideoShowFailed: Награда не будет выдана! " + NameTypeReward());
    EndAdsRewardEvent(nullptr);
    NameTypeReward("");
}

void AppodealInitialization::OnRewardedVideoShown() { lp::Log::Info("OnRewardedVideoShown"); }

void AppodealInitialization::OnRewardedVideoFinished(double, const std::string&) {
    // Copies, because the action may set or clear the slot, and a std::function must not be
    // destroyed while it runs. What the action itself puts in the slot is cleared right after it.
    std::function<void()> action = Pending().action;
    const std::string label = Pending().label;
    lp::Log::Info("Должна быть награды: " + label);
    Sdk().SetTriggerOnLoadedOnPrecache(true);
    if (!action) {
        lp::Log::Error("Invoke == null A должна была производиться выдача награды: " + label);
        return;
    }
    RegistrationVisit::Viziting(kAdvertVisit, false);
    lp::Log::Info("Попытка награждения: " + label);
    action();
    EndAdsRewardEvent(nullptr);
    NameTypeReward("");
    lp::Spawn(AddAdsProgress());
}

lp::Task<void> AppodealInitialization::AddAdsProgress() {
    // The count is stored before it is sent, and the total goes out, not the one added: if sending
    // 5 fails, the next advert sends 6, which includes it.
    const int count = PlayerPrefsSafe::GetInt(Global::PLAYER_SAVE_ADS_COUNT) + 1;
    PlayerPrefsSafe::SetInt(Global::PLAYER_SAVE_ADS_COUNT, count);
    // A failed request ends here in the log; the reward was already given.
    try {
        HttpClient client;
        const ResponseStatusModel answer =
            co_await client.SetUserSurvivalTimeCategoryProgress(count, Global::ACHIEVEMENTS_ADS_CATEGORY);
        lp::Log::Info("Status: " + std::to_string(answer.status));
    } catch (const std::exception& error) {
        lp::Log::Info(std::string("Status: the advert count was not sent: ") + error.what());
    }
}
