#pragma once
// The father's second chance ("DialogueWithTheFather_5" after a bankruptcy,
// "DialogueWithTheFather_6" after a death): accept restores the hero once, start again wipes the
// account for a new life. Its routines run on the process-wide host.

#include "platform/time/Routine.h"
#include "story/DialogueScene.h"

class DialogueWithTheFather_5 : public OneRowDialogue {
 public:
    static constexpr float kRevealDelay = 0.3f;

    // The block with the accept and start-again buttons.
    lp::Ref<lp::GameObject> _buttonsBlock;

    void Start() override;
    void ShowElements();
    void StopCor();
    void BtnToAccept();
    void BtnStartToAgain();
    // Waits for the account wipe, then opens the boot scene whatever its outcome.
    lp::Routine ExitFromAccount();

    bool IsLeaving() const { return _isLeaving; }

 protected:
    bool RunsOnProcessHost() const override { return true; }

 private:
    // Set by the first button press: a second press would grant again or wipe twice.
    bool _isLeaving = false;
    void Leave();
};
