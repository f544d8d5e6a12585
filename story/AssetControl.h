#pragma once
// The counters at the top of the home screen (money, diamonds, health, free time, IQ) with the
// per-minute change of money and health. Once a second of play it compares what it shows with the
// player's assets and counts each changed one to its new value. The money, diamond and health
// counters lead to the shop and to healing.

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lp {
class GameObject;
}
class ProgressPanel;
class HandlerOpenAssetsBlock;
class PlayerAssetManagement;

class AssetControl : public lp::Component {
 public:
    static constexpr int MAX_TIME_PLAYER = 24;
    // Values no real change takes, so the first refresh writes both change texts.
    static constexpr int kUnsetDynamic = -999999;

    lp::Ref<lp::GameObject> _moneyObj, _diamondsObj, _healthObj, _timeObj, _iqObj;
    lp::Ref<lp::Button> _moneyLinkShopButton, _diamondsLinkShopButton, _HealthLinkButton;
    lp::Ref<ProgressPanel> _progressPanel;  // the footer's, closed before the shop or healing opens
    lp::Ref<HandlerOpenAssetsBlock> _handlerOpenAssetsBlock;
    // The shop's tabs and the healing panel: their openers and closers, and the objects that
    // carry them (hidden when the other one opens).
    std::function<void()> _openMoneyPanel, _openDiamondsPanel, _closeShop;
    std::function<void()> _openHealthPanel, _closeHealthPanel;
    lp::Ref<lp::GameObject> _openShopObject, _healthPanelObject;
    // True for the home screen's counters: whole numbers, and the footer's progress panel.
    bool isMainScene = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Lowers the shown money, diamonds and IQ by one, so the next refresh rewrites all three.
    void UpdateCachingAllActive();
    // Shows `shown` on the money counter and keeps it there until ReleaseMoney, after which the
    // next refresh counts it to the player's money as a reward's change is counted.
    void HoldMoney(int shown);
    void ReleaseMoney() { _isMoneyHeld = false; }
    // One refresh, as run once a second.
    void Refresh();

    // The counter texts.
    std::string MoneyText(double money) const;
    std::string OtherText(double value) const;  // diamonds, IQ
    static std::string HealthText(double health);
    static std::string FreeTimeText(double freeTime);

 private:
    void SetAssetValues();
    // Closes the progress panel, sends the task list behind and closes the other sheet.
    void BeforeOpening(bool shop);
    void OnMoneyButton();
    void OnDiamondsButton();
    void OnHealthButton();
    // Counts the text from the shown value to the new one over the counters' animation time.
    void Animate(const lp::Ref<lp::Text>& text, double from, double to, bool whole,
                 std::string (*format)(const AssetControl&, double));

    int _money = 0, _diamonds = 0, _iq = 0;
    double _health = 0, _freeTime = 0;
    std::string _locUser;
    int _dynamicMoney = kUnsetDynamic;
    double _dynamicHealth = kUnsetDynamic;
    bool _isAddDynamicComponent = false;
    bool _isMoneyHeld = false;
    double _applicationAllTime = 0;

    lp::Ref<lp::Text> _moneyText, _diamondsText, _healthText, _timeText, _iqText;
    lp::Ref<lp::Text> _dynamicMoneyText, _dynamicHealthText;
};
