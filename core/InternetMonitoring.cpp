#include "core/InternetMonitoring.h"

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/HttpClient.h"
#include "core/JsonSerializationOption.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/models/ApiVersionModel.h"
#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Spawn.h"

InternetMonitoring* InternetMonitoring::Instance() { return lp::SurvivorInstance<InternetMonitoring>(); }

void InternetMonitoring::Awake() { lp::KeepFirstCopy(this); }

bool InternetMonitoring::Parse(const std::string& typeAction, Watch& watch) {
    if (typeAction == kWatchInternet) {
        watch = Watch::Internet;
        return true;
    }
    if (typeAction == kCreateGuest) {
        watch = Watch::CreateGuest;
        return true;
    }
    return false;
}

InternetMonitoring::Held& InternetMonitoring::HeldFor(Watch watch) {
    return watch == Watch::Internet ? _actionInternetMonitoring : _actionInternetMonitoringForCreateGuest;
}

void InternetMonitoring::StartInternetMonitoring(const std::string& typeAction) {
    Watch watch;
    if (!Parse(typeAction, watch)) return;
    // A routine already waiting keeps waiting; only the held handle moves to the new one.
    int start = ++_starts;
    Held& held = HeldFor(watch);
    held.start = start;
    held.running = true;
    held.handle = StartRoutine(WatchRoutine(watch, start));
}

void InternetMonitoring::StopInternetMonitoring(const std::string& typeAction) {
    Watch watch;
    if (!Parse(typeAction, watch)) return;
    Held& held = HeldFor(watch);
    if (held.running) StopRoutine(held.handle);
    held.running = false;
}

void InternetMonitoring::EndWatch(Watch watch, int start) {
    Held& held = HeldFor(watch);
    if (!held.running) return;
    // The held routine is this one (which simply ends) or a newer one still waiting, which stops.
    if (held.start != start) StopRoutine(held.handle);
    held.running = false;
}

lp::Routine InternetMonitoring::WatchRoutine(Watch watch, int start) {
    co_await lp::WaitForSeconds(_delay);
    std::string uid = PlayerPrefsSafe::GetString(Global::PLAYER_UID);
    // The watch ends before its request is made: a request that fails at once (no base URL)
    // restarts the watch inside the call, and that new start must outlive this one's end.
    EndWatch(watch, start);
    if (watch == Watch::CreateGuest) {
        if (uid.empty()) FeatureLinks::Get().CreateGuest();
    } else {
        CheckGetQuery();
    }
}

void InternetMonitoring::CheckGetQuery() { lp::Spawn(Probe(lp::Ref<InternetMonitoring>(this))); }

lp::Task<void> InternetMonitoring::Probe(lp::Ref<InternetMonitoring> self) {
    HttpClient client(std::make_shared<JsonSerializationOption>());
    auto answer = co_await client.GetApiVersionAsync();
    if (answer) {
        Server::Instance().IsConnectToServer = answer->status == 1;
    } else {
        lp::Log::Info("InternetMonitoring: getAPIVersion gave no answer");
        Server::Instance().IsConnectToServer = false;
    }
    if (self) self->StartInternetMonitoring(kWatchInternet);
}
