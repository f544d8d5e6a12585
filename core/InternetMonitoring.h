#pragma once
// The connection watch: probes the game server every 5 s and keeps Server's connection flag, and
// retries a failed guest creation once 5 s later. One surviving copy per process, on the object
// named "InternetMonitoring".

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

class InternetMonitoring : public lp::Component {
 public:
    static constexpr const char* kWatchInternet = "WatchInternet";
    // The guest retry's watch name. Its first letter is the Cyrillic capital Es (U+0421), not the
    // Latin C: a start with the Latin name starts nothing.
    static constexpr const char* kCreateGuest = "СreateGuest";

    static InternetMonitoring* Instance();

    float _delay = 5.0f;

    void Awake() override;

    void StartInternetMonitoring(const std::string& typeAction);
    void StopInternetMonitoring(const std::string& typeAction);
    void CheckGetQuery();

 private:
    enum class Watch { Internet, CreateGuest };
    // A running watch and the start it belongs to, so a routine can tell itself from a newer one.
    struct Held {
        lp::RoutineHandle handle;
        int start = 0;
        bool running = false;
    };

    static bool Parse(const std::string& typeAction, Watch& watch);
    Held& HeldFor(Watch watch);
    lp::Routine WatchRoutine(Watch watch, int start);
    void EndWatch(Watch watch, int start);
    static lp::Task<void> Probe(lp::Ref<InternetMonitoring> self);

    Held _actionInternetMonitoring;
    Held _actionInternetMonitoringForCreateGuest;
    int _starts = 0;
};
