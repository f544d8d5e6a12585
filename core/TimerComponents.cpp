#include "core/TimerComponents.h"

#include "core/ConvertTime.h"
#include "platform/services/NumberCast.h"
#include "platform/time/Time.h"

#include <algorithm>

void TimerComponents::InitTimer(ModelTimer modelTimer, std::string startTag, std::string endTag) {
    _modelTimer = std::move(modelTimer);
    _startTag = std::move(startTag);
    _endTag = std::move(endTag);
    StartTimer();
}

void TimerComponents::StartTimer() {
    _currentTimeSession = _updateTimeSession = lp::Time::time();
    _isRunningTimer = true;
}

void TimerComponents::UpdateTimer() {
    const double now = lp::Time::time();
    _currentTimeSession = now;
    if (!(now > _updateTimeSession + AddIntUpdateSeconds)) return;
    // From the previous mark, not from now: after a stall the marks catch up on consecutive ticks.
    _updateTimeSession += AddIntUpdateSeconds;

    if (!_modelTimer || !_modelTimer->ArrayTimeElement()) return;
    const double endTime = _modelTimer->ArrayTimeElement()->EndTime();
    if (endTime <= 0) {
        if (!_endFired) {
            _endFired = true;
            // A copy: the listener may stop the timer or hand it a new record.
            if (const std::shared_ptr<lp::Event<>> endEvent = _modelTimer->EventEndTimer())
                endEvent->Invoke();
        }
        return;
    }
    _endFired = false;
    if (lp::Text* text = _modelTimer->UiTextTime().get()) {
        const int seconds = lp::SaturatedTrunc<int>(endTime);
        text->SetText(_startTag + ConvertTime::Convert(seconds) + _endTag);
    }
}
