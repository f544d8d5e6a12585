#pragma once
// The obituary's picture: the bankruptcy or the death.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FirstSceneEndGame : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _deadImage;
    lp::Ref<lp::GameObject> _bankruptImage;

    void Awake() override { ChangesIconFirstScene(); }
    void ChangesIconFirstScene();
};
