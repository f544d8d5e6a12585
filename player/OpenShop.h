// The shop links of the home screen (the counters, the missing-money and missing-diamond popups):
// open the shop sheet on its money or diamonds tab, or close it.
#pragma once

#include "core/IFooterActivityBlock.h"
#include "core/IHSButtonEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/ShopSwitchingCurrency.h"

class OpenShop : public lp::Component {
 public:
    lp::Ref<IHSButtonEvents> _openShop;
    lp::Ref<ShopSwitchingCurrency> _shopSwitchingCurrency;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;

    void OpenMoneyPanel();
    void OpenDiamondsPanel();
    void CloseShop();

 private:
    // Closes the progress panel and opens the shop; false when there is no opener.
    bool Open();
};
