#pragma once
// The home screen's openers of the shop and level-up sheets as the features see them (the shop
// links, the level-up step); the home scene's HSButtonEvents implements it.

#include "platform/scene/Component.h"

class IHSButtonEvents : public lp::Component {
 public:
    // Nothing while the shop is open and shown; otherwise shows and opens it.
    virtual void OpenShopPanel() = 0;
    // Shows and opens the level-up sheet and fills it for the current level.
    virtual void OpenNewLevelPanel() = 0;
    // Hides the shop and closes its sheet.
    virtual void ClosePanel() = 0;
};
