#pragma once
// Plays the click effect whenever a touch begins on any button, so no button handler plays it
// itself. One surviving copy.

#include "platform/scene/Component.h"

class GlobalButtonClickHandler : public lp::Component {
 public:
    static GlobalButtonClickHandler* Instance();
    void Awake() override;
    void Update() override;
};
