#pragma once
// Keeps the seconds still to go (training_seconds) of each running master-class level, once per
// second of play, after the trainings came from the server once. Ending levels is the completion
// check's alone (EntryUpdateMasterClass), so a level always ends with its experience.

#include "platform/scene/Component.h"

class UpdateTimerMc : public lp::Component {
 public:
    double _applicationAllTime = 0;

    void Start() override;
    void FixedUpdate() override;
    void UpdateTimeMc();
};
