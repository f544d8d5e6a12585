#pragma once
// The shop's advert offer: a watched advert pays the advert reward in money.

#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "player/ChangesCurrencyLocText.h"
#include "player/DataShopProduct.h"
#include "player/ShopSwitchingCurrency.h"

class ShopBuyProduct : public lp::Component {
 public:
    DataShopProduct _allProductInShop;
    lp::Ref<ChangesCurrencyLocText> _getMoneyForWatchAds;
    lp::Ref<LocalizeStringEvent> _localizeStringEvent;
    lp::Ref<ShopSwitchingCurrency> _shopSwitching;
    lp::Ref<lp::Button> _adsButton;

    void Start() override;
    void OnDestroy() override;

    // Asks the advert wrapper for a video whose end pays the reward.
    void StartAds();
    // Pays the reward and shows the new balance.
    void ServerAddMoney();

    // The payment itself. It may run after the shop is gone (the advert outlived its panel): the
    // money is paid all the same and only the refresh is skipped.
    static void PayAdvertReward(const DataShopProduct& product, const lp::Ref<ShopSwitchingCurrency>& shop);

 private:
    bool _isInitProduct = false;
    lp::Event<>::Id _adsListener = 0;
};
