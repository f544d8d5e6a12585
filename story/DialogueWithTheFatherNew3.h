#pragma once
// The father's third speech ("DialogueWithTheFather_3"): grants the starting capital, shows the
// money picture once the first row is whole and the capital caption with the button.

#include "story/DialogueScene.h"

namespace lp {
class Image;
}

class DialogueWithTheFatherNew3 : public TwoRowDialogue {
 public:
    lp::Ref<lp::GameObject> _button;
    // The capital caption, revealed with the button.
    lp::Ref<lp::GameObject> _moneyText2;
    // Switched on when the first row is whole.
    lp::Ref<lp::Image> _moneyImage;

    void Start() override;
    void ShowElements();
    void NextSceneFather4();

 protected:
    void OnRowWhole(int row) override;
};
