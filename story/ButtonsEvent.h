#pragma once
// The character choice's continue and back buttons. Continue turns the chosen character's
// starting lifestyles into the player's first trainings, waits for the server's trainings,
// recomputes the economy's totals, reports the character and opens the third dialogue.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/Task.h"

namespace lp {
class Button;
}

class ButtonsEvent : public lp::Component {
 public:
    // Both are held untouchable while continue waits for the server.
    lp::Ref<lp::Button> _nextButton;
    lp::Ref<lp::Button> _backButton;

    void NextScene();
    void PrevScene();
    bool IsPending() const { return _isPending; }

    // Runs on after the scene is gone.
    static lp::Task<void> SetServerData();

 private:
    lp::Routine Continue();
    void SetButtons(bool interactable);

    bool _isPending = false;
};
