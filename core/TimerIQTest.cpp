/*
 * Keeps the record, drops both tags, and skips a tick whose record or event is missing.
 */
#include "core/TimerIQTest.h"

void TimerIQTest::InitTimer(ModelTimer modelTimer, std::string /*startTag*/, std::string /*endTag*/) {
    _modelTimer = std::move(modelTimer);
    StartTimer();
}

void TimerIQTest::UpdateTimer() {
    if (_modelTimer && _modelTimer->EventUpdateFrameTimer()) _modelTimer->EventUpdateFrameTimer()->Invoke();
}
