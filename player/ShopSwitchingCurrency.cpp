/*
 * Switches the shop between its two currencies and keeps the displayed balance current. Both tab
 * handlers go through Select, which records the choice in _isActiveBlockMoney; each balance
 * refresh reads that flag and takes the amount from PlayerAssetManagement. Widgets that are not
 * set are skipped.
 */
#include "player/ShopSwitchingCurrency.h"

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "platform/time/Time.h"
#include "player/PlayerAssetManagement.h"

namespace {

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowImage(const lp::Ref<lp::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void ShopSwitchingCurrency::OpenMoney() { Select(true); }

void ShopSwitchingCurrency::OpenDiamonds() { Select(false); }

void ShopSwitchingCurrency::Select(bool money) {
    // Set first, because the refresh at the end of this method picks the currency by this flag.
    _isActiveBlockMoney = money;
    Show(_diamondsContext, !money);
    Show(_moneyContext, money);
    ShowImage(_yourBalanceMoneyIcon, money);
    ShowImage(_yourBalanceDiamondIcon, !money);
    Show(_addMoneyInAdsContext, money);
    if (_moneyNameText) _moneyNameText->SetColor(money ? _activeColor : _disableColor);
    if (_diamondsNameText) _diamondsNameText->SetColor(money ? _disableColor : _activeColor);
    if (_openMoneyContextIcon) _openMoneyContextIcon->SetAlpha(money ? 1.0f : kDisabledTabAlpha);
    if (_openDiamondContextIcon) _openDiamondContextIcon->SetAlpha(money ? kDisabledTabAlpha : 1.0f);
    UpdateActivePlayerInShopMenu();
}

void ShopSwitchingCurrency::UpdateActivePlayerInShopMenu() {
    if (!_currentOpenActivePlayer) return;
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    _currentOpenActivePlayer->SetText(ExtensionChangesCurrencyInLocalizationText::LocNoAcronym(
        _isActiveBlockMoney ? assets.PlayerMoney : assets.PlayerDiamonds));
}

void ShopSwitchingCurrency::FixedUpdate() {
    _currentTime += lp::Time::fixedDeltaTime();
    if (_timeCalc >= _currentTime) return;
    // With a step of 0.02 s, the first tick refreshes at 0.02 and sets the next limit to 1.02;
    // ticks then return early until the time exceeds it.
    _timeCalc = _currentTime + 1.0f;
    UpdateActivePlayerInShopMenu();
}
