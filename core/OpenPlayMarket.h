#pragma once
// The update scene's button: points the game back at the main server, reports the screen, and
// opens this application's page in the store.

#include "platform/scene/Component.h"

class OpenPlayMarket : public lp::Component {
 public:
    static constexpr const char* kStorePage = "market://details?id=";

    void Awake() override;
    // Bound to the update button.
    void GameUpdate();
};
