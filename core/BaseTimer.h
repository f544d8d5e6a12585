#pragma once

#include "core/ModelTimer.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

// A countdown component: runs from InitTimer until StopTimer, updated on every fixed tick while
// running, and ends with its own scene object.
class BaseTimer : public lp::Component {
 public:
    virtual void InitTimer(ModelTimer modelTimer, std::string startTag, std::string endTag);
    virtual void UpdateTimer() {}
    virtual void StartTimer() { _isRunningTimer = true; }
    // Stops, clears the record's listeners and elements, and destroys the timer's object.
    virtual void StopTimer();

    bool isRunningTimer() const { return _isRunningTimer; }

    void FixedUpdate() override;

 protected:
    std::optional<ModelTimer> _modelTimer;
    bool _isRunningTimer = false;
};
