#pragma once
// The hero's three thought scenes, opened by the first-steps tutorial: the hero needs a job
// ("CharacterThoughtsScene_1"), needs to change the lifestyle ("CharacterThoughtsScene_2", the
// text depends on the character) and it is time to change habits ("CharacterThoughtsScene_3").
// Each writes the tutorial's next step into the store on leaving.

#include "story/DialogueScene.h"

class CharacterThoughtsScene_1 : public OneRowDialogue {
 public:
    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void ShowElements();
    void NextSceneSelectPerson();
};

class CharacterThoughtsScene_2 : public OneRowDialogue {
 public:
    static inline const std::string LOC_TABLE = "LocalizeCharacterThoughtsScene";

    lp::Ref<lp::GameObject> _button;

    void Start() override;
    void ShowElements();
    void NextSceneSelectPerson();
};

class CharacterThoughtsScene_3 : public OneRowDialogue {
 public:
    lp::Ref<lp::GameObject> _button;
    // The closing word, faded in the moment the thought is whole.
    lp::Ref<lp::GameObject> _bottomWord;

    void Start() override;
    void ShowElements();
    void NextSceneSelectPerson();

 protected:
    void OnRowWhole(int row) override;
};
