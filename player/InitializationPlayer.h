#pragma once
// Starts the player's identity in scenes reached without the boot sequence's scene test.

#include "platform/scene/Component.h"

class InitializationPlayer : public lp::Component {
 public:
    void Awake() override;

    // The player's start as the boot uses it: no server fetch for a guest made on this device,
    // else a fetch exactly while the assets were never loaded from the server.
    static void InitPlayer();
};
