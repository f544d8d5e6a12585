#pragma once
// The buttons of the end-of-life scenes: quit, start over (after a confirmation, waiting for the
// account wipe) and back to the obituary.

#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class GOButtonsEvents : public lp::Component {
 public:
    void CloseSceneGameOver();
    void StartOverFirstEndScene();
    void StartOver();
    void MoveReincarnationScene();

    bool IsStartingOver() const { return _isStartingOver; }

 private:
    lp::Routine WipeAndRestart();
    // A second tap while the wipe runs would wipe twice and load twice.
    bool _isStartingOver = false;
};
