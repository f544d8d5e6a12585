/*
 * Connects the advert button to a rewarded video and pays the product's money when it ends. Start
 * wires the button once, StartAds registers the reward and requests the video, and both the reward
 * callback and ServerAddMoney finish in PayAdvertReward.
 */
#include "player/ShopBuyProduct.h"

#include <string>

#include "core/AppodealInitialization.h"
#include "platform/services/Log.h"
#include "player/PlayerAssetManagement.h"

void ShopBuyProduct::Start() {
    if (_isInitProduct) return;
    _isInitProduct = true;
    if (_adsButton) {
        lp::Ref<ShopBuyProduct> self(this);
        _adsListener = _adsButton->onClick.AddListener([self] {
            if (self) self->StartAds();
        });
    }
    if (_getMoneyForWatchAds)
        _getMoneyForWatchAds->Construct(_localizeStringEvent.get(), _allProductInShop.GetMoneyForWatchAds());
    if (_localizeStringEvent) _localizeStringEvent->RefreshString();
}

void ShopBuyProduct::OnDestroy() {
    // Zero means no listener, so a destroy before Start, or a second one, removes nothing.
    if (_adsButton && _adsListener != 0) _adsButton->onClick.RemoveListener(_adsListener);
    _adsListener = 0;
}

void ShopBuyProduct::StartAds() {
    // The callback captures copies of the product and the shop reference instead of this, so it
    // does not need the component to be alive. It is registered before the show is requested, so
    // it is in place when the video ends.
    AppodealInitialization::EndAdsRewardEvent(
        [product = _allProductInShop, shop = _shopSwitching] { PayAdvertReward(product, shop); });
    AppodealInitialization::NameTypeReward("Shop: " +
                                           std::to_string(_allProductInShop.GetMoneyForWatchAds()));
    AppodealInitialization::Instance().OneShowAdvertising();
}

void ShopBuyProduct::ServerAddMoney() { PayAdvertReward(_allProductInShop, _shopSwitching); }

void ShopBuyProduct::PayAdvertReward(const DataShopProduct& product,
                                     const lp::Ref<ShopSwitchingCurrency>& shop) {
    const int amount = product.GetMoneyForWatchAds();
    lp::Log::Info("Выдача_награды_в ServerAddMoney:  " + std::to_string(amount));
    PlayerAssetManagement::Instance().AddMoney(amount, true);
    if (shop) shop->UpdateActivePlayerInShopMenu();
}
