#pragma once
// The shop's two tabs (money and diamonds) and the balance of the selected currency, written
// when the panel is shown, on a tab change, after a reward and once a second.

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ShopSwitchingCurrency : public lp::Component {
 public:
    static constexpr lp::Color kActiveColor = lp::Color::FromRgb(0xFFEB04);
    static constexpr float kDisabledTabAlpha = 0.55f;

    lp::Ref<lp::GameObject> _moneyContext;
    lp::Ref<lp::GameObject> _diamondsContext;
    lp::Ref<lp::Image> _yourBalanceMoneyIcon;
    lp::Ref<lp::Image> _yourBalanceDiamondIcon;
    lp::Color _activeColor = kActiveColor;
    lp::Color _disableColor = lp::Color::white();
    lp::Ref<lp::Image> _openMoneyContextIcon;
    lp::Ref<lp::Image> _openDiamondContextIcon;
    lp::Ref<lp::Text> _moneyNameText;
    lp::Ref<lp::Text> _diamondsNameText;
    lp::Ref<lp::GameObject> _addMoneyInAdsContext;
    lp::Ref<lp::Text> _currentOpenActivePlayer;
    bool _isActiveBlockMoney = false;
    double _timeCalc = 0;
    double _currentTime = 0;  // play time of this scene: a float stops counting ticks after days

    void OpenMoney();
    void OpenDiamonds();
    // Writes the selected currency's balance.
    void UpdateActivePlayerInShopMenu();
    void UpdateActiveInShop() { UpdateActivePlayerInShopMenu(); }

    void OnEnable() override { UpdateActivePlayerInShopMenu(); }
    void FixedUpdate() override;

 private:
    void Select(bool money);
};
