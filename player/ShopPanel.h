#pragma once
// Builds the shop's contents into the body of its home panel: the two tabs, the balance, the
// advert offer of the money tab and the note of the diamond tab.

#include <string>

namespace lp {
class GameObject;
}
class ShopSwitchingCurrency;

namespace ShopPanel {

inline const std::string kTable = "Shop";
inline const std::string kTabMoneyIcon = "Shop/TabMoney";
inline const std::string kTabDiamondsIcon = "Shop/TabDiamonds";
inline const std::string kCoinIcon = "Shop/Coin";
inline const std::string kDiamondIcon = "Shop/Diamond";
inline const std::string kAdvertIcon = "Shop/Advert";

// Everything goes under "ShopContent" in `body`; the money tab is selected at first.
ShopSwitchingCurrency* Build(lp::GameObject* body);

}  // namespace ShopPanel
