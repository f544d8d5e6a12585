#include "player/ShopSwitchingCurrency.h"

#include "platform/services/Log.h"

void ShopSwitchingCurrency::OpenMoney() {
    lp::Log::Info("ShopSwitchingCurrency: ShopPanel is not in this build");
}

void ShopSwitchingCurrency::OpenDiamonds() {
    lp::Log::Info("ShopSwitchingCurrency: ShopPanel is not in this build");
}

void ShopSwitchingCurrency::UpdateActivePlayerInShopMenu() {}
