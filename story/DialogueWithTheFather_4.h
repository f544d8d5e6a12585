#pragma once
// The father's fourth speech ("DialogueWithTheFather_4"): one row, then the home screen.

#include "story/DialogueScene.h"

class DialogueWithTheFather_4 : public OneRowDialogue {
 public:
    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void ShowElements();
    void NextHomeScene();
};
