/*
 * Creates the shop's object tree in code and then wires it to two components on the content
 * object: ShopSwitchingCurrency, which switches tabs and writes the balance, and ShopBuyProduct,
 * which runs the advert offer. Build first creates the widgets, then hands their pointers to the
 * components, and selects the money tab as its last step. The helpers above it make the icons and
 * the two tabs.
 */
#include "player/ShopPanel.h"

#include "core/LocalizeStringEvent.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/ChangesCurrencyLocText.h"
#include "player/ShopBuyProduct.h"
#include "player/ShopSwitchingCurrency.h"

namespace ShopPanel {
namespace {

constexpr lp::Color kCard = lp::Color::FromRgb(0x353F52);
constexpr lp::Color kTab = lp::Color::FromRgb(0x2B3342);
constexpr lp::Color kAdvertButton = lp::Color::FromRgb(0x5FC27E);

lp::Image* Icon(const std::string& name, lp::GameObject* parent, lp::Vector2 anchor, float side,
                const std::string& picture, lp::Vector2 position = {}) {
    lp::Image* image = uikit::Image(name, parent, anchor, {side, side}, lp::Color::white(), position);
    image->SetSprite(picture);
    // Some icons lie on top of a button and must not catch the tap meant for it.
    image->SetRaycastTarget(false);
    return image;
}

// The parts of a tab that change with the selection: Select fades the icon and recolours the name.
struct Tab {
    lp::Image* icon;
    lp::Text* name;
};

// The x anchor is a share of the parent's width: 0.28 and 0.72 place the two tabs 0.22 to either
// side of the middle.
Tab MakeTab(const std::string& name, lp::GameObject* parent, float x, const std::string& picture,
            const std::string& key, std::function<void()> onClick) {
    lp::GameObject* tab = uikit::Image(name, parent, {x, 0.86f}, {440, 130}, kTab)->gameObject();
    tab->AddComponent<lp::Button>()->onClick.AddListener(std::move(onClick));
    lp::Image* icon = Icon("Icon", tab, {0.2f, 0.5f}, 96, picture);
    LocalizeStringEvent* label =
        uikit::LocalizedText("Name", tab, {0.62f, 0.5f}, {280, 110}, kTable, key, 42);
    // LocalizedText returns the localising component, so the Text on the same object is looked up
    // for the later recolouring.
    return {icon, label->GetComponent<lp::Text>()};
}

}  // namespace

ShopSwitchingCurrency* Build(lp::GameObject* body) {
    lp::GameObject* content = uikit::Rect("ShopContent", body, {0.5f, 0.5f}, {0, 0});
    content->GetComponent<lp::RectTransform>()->Stretch();
    auto* shop = content->AddComponent<ShopSwitchingCurrency>();
    auto* buy = content->AddComponent<ShopBuyProduct>();
    // The tab handlers capture this reference and test it, so a tap after the component is gone
    // does nothing.
    lp::Ref<ShopSwitchingCurrency> shopRef(shop);

    uikit::LocalizedText("Title", content, {0.5f, 0.95f}, {900, 100}, kTable, "shop_title", 56);
    const Tab money = MakeTab("MoneyTab", content, 0.28f, kTabMoneyIcon, "tab_money", [shopRef] {
        if (shopRef) shopRef->OpenMoney();
    });
    const Tab diamonds = MakeTab("DiamondsTab", content, 0.72f, kTabDiamondsIcon, "tab_diamonds", [shopRef] {
        if (shopRef) shopRef->OpenDiamonds();
    });

    lp::GameObject* balance = uikit::Rect("YourBalance", content, {0.5f, 0.76f}, {900, 110});
    uikit::LocalizedText("Label", balance, {0.3f, 0.5f}, {480, 100}, kTable, "your_balance", 40,
                         uikit::kMutedText);
    // Both icons share one anchor because just one is visible at a time; Select shows the one that
    // matches the open tab.
    lp::Image* moneyIcon = Icon("MoneyIcon", balance, {0.62f, 0.5f}, 80, kCoinIcon);
    lp::Image* diamondIcon = Icon("DiamondIcon", balance, {0.62f, 0.5f}, 80, kDiamondIcon);
    // Created empty; the OpenMoney call at the end writes the first balance into it.
    lp::Text* amount = uikit::Text("BalanceText", balance, {0.84f, 0.5f}, {300, 100}, "", 48);
    amount->SetAlignment(lp::TextAlign::MiddleLeft);

    lp::GameObject* moneyContext = uikit::Rect("MoneyContext", content, {0.5f, 0.45f}, {960, 700});
    lp::GameObject* ads =
        uikit::Image("AdsBlock", moneyContext, {0.5f, 0.6f}, {900, 420}, kCard)->gameObject();
    LocalizeStringEvent* caption =
        uikit::LocalizedText("Caption", ads, {0.5f, 0.8f}, {840, 110}, kTable, "watch_advert", 40);
    Icon("Coin", ads, {0.35f, 0.5f}, 90, kCoinIcon);
    lp::Text* reward = uikit::Text("Reward", ads, {0.6f, 0.5f}, {360, 100}, "", 56, uikit::kMoney);
    reward->SetAlignment(lp::TextAlign::MiddleLeft);
    // The click handler is empty on purpose of the wiring: ShopBuyProduct::Start adds the listener
    // that starts the advert.
    lp::GameObject* adsButton = uikit::LocalizedButton(
        "AdsButton", ads, {0.5f, 0.18f}, {560, 120}, kTable, "watch_button", [] {}, kAdvertButton);
    Icon("Icon", adsButton, {0.12f, 0.5f}, 80, kAdvertIcon);

    // Occupies the same area as MoneyContext, so the two rely on Select to hide one of them.
    lp::GameObject* diamondsContext = uikit::Rect("DiamondsContext", content, {0.5f, 0.45f}, {960, 700});
    uikit::LocalizedText("Info", diamondsContext, {0.5f, 0.6f}, {880, 300}, kTable, "diamonds_info", 40,
                         uikit::kMutedText);

    auto* label = reward->gameObject()->AddComponent<ChangesCurrencyLocText>();
    label->CurrencyT = reward;

    shop->_moneyContext = moneyContext;
    shop->_diamondsContext = diamondsContext;
    shop->_yourBalanceMoneyIcon = moneyIcon;
    shop->_yourBalanceDiamondIcon = diamondIcon;
    shop->_openMoneyContextIcon = money.icon;
    shop->_openDiamondContextIcon = diamonds.icon;
    shop->_moneyNameText = money.name;
    shop->_diamondsNameText = diamonds.name;
    shop->_addMoneyInAdsContext = ads;
    shop->_currentOpenActivePlayer = amount;

    // These must be set before ShopBuyProduct::Start runs. Start does its work once, so a button
    // still unset at that moment would stay without its listener.
    buy->_getMoneyForWatchAds = label;
    buy->_localizeStringEvent = caption;
    buy->_shopSwitching = shop;
    buy->_adsButton = adsButton->GetComponent<lp::Button>();

    // Has to follow the assignments above: Select skips references that are not set, so an earlier
    // call would leave both contexts and both balance icons as they were created.
    shop->OpenMoney();
    return shop;
}

}  // namespace ShopPanel
