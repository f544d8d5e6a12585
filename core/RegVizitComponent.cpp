/*
 * Turns an object's activation into an event call; a visit is reported only when a bound listener
 * does so.
 */
#include "core/RegVizitComponent.h"

#include "core/RegistrationVisit.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"

RegVizitComponent::RegVizitComponent(bool createsEvent) {
    if (createsEvent) _regVizit.emplace();
}

void RegVizitComponent::OnEnable() {
    if (_isNotUsing) return;
    // An event without listeners counts as missing only where RequiresListener says so.
    if (!_regVizit || (RequiresListener() && _regVizit->listenerCount() == 0)) {
        lp::Log::Error("Отсутсвует Ивент на объекте! " + gameObject()->name());
        return;
    }
    _regVizit->Invoke();
}

void RegVizitComponent::Report(const std::string& key, bool isScene) {
    RegistrationVisit::Viziting(key, isScene);
}
