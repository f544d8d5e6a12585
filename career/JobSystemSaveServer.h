// The home scene's poll of an unconfirmed hiring: at once and then every 3 seconds, while
// connected, it starts a resend chain (GoToWorkServerMethod) unless one runs.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class GoToWorkServerMethod;

class JobSystemSaveServer : public lp::Component {
 public:
    static constexpr double kPollSeconds = 3.0;
    // False while a hiring's own request is awaited, so the poll sends no second one.
    static inline bool IsUpdateWork = true;

    void Awake() override;
    void Start() override;
    // One check of the poll.
    void CheckAndResend();

 private:
    lp::Routine Poll();

    std::shared_ptr<GoToWorkServerMethod> _goToWorkServerMethod;
};
