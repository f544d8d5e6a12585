// The cancel of a running education program: the confirmation popup, and on confirm the record
// goes at once, its costs stop and the cancel is reported (queued until the server confirms).
#pragma once

#include "core/OpenPopupAnimation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"
#include "platform/ui/Button.h"

class EPSelectProfession;

class CancelButtonEducation : public lp::Component {
 public:
    // The confirmation popup (its name in the scene keeps a Cyrillic first letter of "cancel").
    lp::Ref<OpenPopupAnimation> _cancelLearn;
    lp::Ref<lp::Button> _cancelLearnBtn;

    void Awake() override;
    // Toggles the popup and remembers the program and the profession to draw again (none from
    // the progress panel).
    void OpenConfirmCancelLearn(int programId, EPSelectProfession* updateBlock);
    lp::Task<void> ClickCancelButtonEducation();
    int CancelProgramId() const { return _cancelEducationProgramId; }

 private:
    lp::Ref<EPSelectProfession> _updateBlock;
    int _cancelEducationProgramId = 0;
};

// Cancels a program without the guard or a redraw.
class CancelButtonEProgram {
 public:
    lp::Task<void> CancelButton(int programId);
};

// The steps shared by both: remove, store, queue, settle the pending start, recompute. False
// when the player has no running record of the program.
bool RemoveRunningEducation(int programId, bool requireRunning);
lp::Task<void> ReportEducationCancel(int programId);
