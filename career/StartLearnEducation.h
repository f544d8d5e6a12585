// Starts an education program: the record with its full duration goes in (and is stored) at
// once, the economy recomputes, and the start is reported; an unconfirmed report is queued.
#pragma once

#include "platform/time/Task.h"

class EducationDirectory;

class StartLearnEducation {
 public:
    // Not waited for.
    void SetEduction(EducationDirectory& directory, int eductionId);
    lp::Task<void> Report(int eductionId);
    void CreateLearnStruct(EducationDirectory& directory, int eductionId);
};

// The start check and the start without a card to switch; false when the check refused.
class StartLearnBtnEvent {
 public:
    bool StartBtn(int eProgramId);
};
