#pragma once
// Fits its rectangle to the screen's safe area once, when created.

#include "platform/scene/Component.h"

class SaveArea : public lp::Component {
 public:
    void Awake() override { UpdateSaveArea(); }
    void UpdateSaveArea();
};
