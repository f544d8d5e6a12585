/*
 * Passes fixed ticks to UpdateTimer only while the running flag is set; the base InitTimer ignores
 * its arguments.
 */
#include "core/BaseTimer.h"

#include "platform/scene/Objects.h"

void BaseTimer::InitTimer(ModelTimer /*modelTimer*/, std::string /*startTag*/, std::string /*endTag*/) {}

void BaseTimer::StopTimer() {
    _isRunningTimer = false;
    if (_modelTimer) _modelTimer->DeleteAllComponents();
    lp::Destroy(gameObject());
}

void BaseTimer::FixedUpdate() {
    if (_isRunningTimer) UpdateTimer();
}
