/*
 * Repeats error log lines at information level through a listener tied to the life of the kept
 * component. Awake registers it and OnDestroy removes it, and a negative handle means that none is
 * registered.
 */
#include "core/ExceptionManager.h"

#include <string>

#include "platform/scene/Survivors.h"
#include "platform/services/Log.h"

ExceptionManager* ExceptionManager::Instance() { return lp::SurvivorInstance<ExceptionManager>(); }

void ExceptionManager::Awake() {
    if (!lp::KeepFirstCopy(this)) return;
    // Its own line is information, so it never triggers itself.
    _listener = lp::Log::AddListener([](lp::LogType type, const std::string& message) {
        if (type == lp::LogType::Error) lp::Log::Info(kPrefix + message);
    });
}

void ExceptionManager::OnDestroy() {
    // A copy turned away in Awake never received a handle, so its destruction leaves the kept
    // copy's listener in place.
    if (_listener < 0) return;
    lp::Log::RemoveListener(_listener);
    _listener = -1;
}
