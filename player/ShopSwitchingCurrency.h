#pragma once
// The shop's tabs (money and diamonds). The shop feature builds them; until then selecting a tab
// only says that the shop is not in this build.

#include "platform/scene/Component.h"

class ShopSwitchingCurrency : public lp::Component {
 public:
    void OpenMoney();
    void OpenDiamonds();
    // Writes the balance of the selected currency.
    void UpdateActivePlayerInShopMenu();
};
