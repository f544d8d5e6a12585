#pragma once
// The hero's portrait in a thought scene: the chosen appearance's picture for that scene.

#include "platform/scene/Component.h"

class CTSSetPhotoPerson : public lp::Component {
 public:
    // The number of the thought scene, set on the scene.
    int _numberScene = 1;

    void Start() override;
};
