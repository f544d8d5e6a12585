// Resends the queued education cancels every 20 seconds of play while its scene lives, one after
// the other; an error ends the pass.
#pragma once

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class EducationCancelDataUpdate : public lp::Component {
 public:
    static constexpr double _waitForSeconds = 20.0;

    void Start() override;
    lp::Task<void> UpdateData();

 private:
    lp::Routine Resend();
};
