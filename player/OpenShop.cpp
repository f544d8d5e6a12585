/*
 * Opens the shop through the home screen's opener, after the footer has closed other panels, and
 * then picks the money or diamonds tab.
 */
#include "player/OpenShop.h"

// False means that no opener is set; the callers then leave the tabs alone.
bool OpenShop::Open() {
    if (IFooterActivityBlock* footer = _footerActivityBlock.get()) footer->CloseAllPanelOtherScene();
    IHSButtonEvents* opener = _openShop.get();
    if (opener == nullptr) return false;
    opener->OpenShopPanel();
    return true;
}

void OpenShop::OpenMoneyPanel() {
    if (!Open()) return;
    if (ShopSwitchingCurrency* tabs = _shopSwitchingCurrency.get()) tabs->OpenMoney();
}

void OpenShop::OpenDiamondsPanel() {
    if (!Open()) return;
    if (ShopSwitchingCurrency* tabs = _shopSwitchingCurrency.get()) tabs->OpenDiamonds();
}

void OpenShop::CloseShop() {
    if (IHSButtonEvents* opener = _openShop.get()) opener->ClosePanel();
}
