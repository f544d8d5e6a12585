#pragma once
// The father's second speech ("DialogueWithTheFather_2"): one row, then the appearance choice.

#include "story/DialogueScene.h"

class DialogueWithTheFather_2 : public OneRowDialogue {
 public:
    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void ShowElements();
    void StopCor();
    void NextSceneSelectPerson();
};
