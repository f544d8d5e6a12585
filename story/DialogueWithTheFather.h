#pragma once
// The father's first speech ("DialogueWithTheFather_1"): two rows, then on to the second speech.

#include "story/DialogueScene.h"

class DialogueWithTheFather : public TwoRowDialogue {
 public:
    // The continue button, hidden and untouchable until it fades in.
    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void ShowElements();
    void NextSceneFather2();
};
