/*
 * Keeps a cached copy of each player asset and redraws a counter when that copy differs from
 * PlayerAssetManagement. Start fills the copies and writes the texts at once; from then on
 * FixedUpdate paces Refresh, which starts a count through Animate and moves the copy to the new
 * value. HoldMoney, UpdateCachingAllActive and a language change work by altering the copies, so
 * that a later comparison finds a difference. The buttons wired in Awake pass through
 * BeforeOpening before their opener runs.
 */
#include "story/AssetControl.h"

#include <cmath>

#include "core/ColorConst.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Culture.h"
#include "platform/services/Localization.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "player/ButtonsStatusesDictionary.h"
#include "player/HandlerOpenAssetsBlock.h"
#include "player/PlayerAssetManagement.h"
#include "player/ProgressPanel.h"
#include "story/HomeSceneConst.h"

namespace {

constexpr lp::Color kGreen{0, 1, 0, 1};
constexpr const char* kIqAcronym = "scene_iq_test";

// Gives an empty reference when the object or its child is missing; Write and Animate then skip
// that text, so a scene may leave out a counter.
lp::Ref<lp::Text> ChildText(const lp::Ref<lp::GameObject>& object, const char* name) {
    if (!object) return {};
    lp::GameObject* child = object->Find(name);
    return child ? child->GetComponent<lp::Text>() : nullptr;
}

void Write(const lp::Ref<lp::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Animate takes a plain function pointer, so these give the member and the static formatters one
// signature.
std::string Money(const AssetControl& self, double value) { return self.MoneyText(value); }
std::string Other(const AssetControl& self, double value) { return self.OtherText(value); }
std::string Health(const AssetControl&, double value) { return AssetControl::HealthText(value); }
std::string FreeTime(const AssetControl&, double value) { return AssetControl::FreeTimeText(value); }

}  // namespace

std::string AssetControl::MoneyText(double money) const {
    return ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(money, false, isMainScene);
}

std::string AssetControl::OtherText(double value) const {
    return ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(value, true, isMainScene);
}

std::string AssetControl::HealthText(double health) {
    // Rounding to one decimal comes before the cut: 79.96 becomes 80.0 and shows 80, while 79.94
    // becomes 79.9 and shows 79.
    return std::to_string(static_cast<long long>(std::trunc(lp::Culture::RoundHalfEven(health, 1))));
}

std::string AssetControl::FreeTimeText(double freeTime) {
    return lp::LocalizationService::PutArguments(
        "{0} {1}/{2}{3}", {lp::Culture::Current().FormatDouble(lp::Culture::RoundHalfEven(freeTime, 1)),
                           ColorConst::GRAY_COLOR_TAG, std::to_string(MAX_TIME_PLAYER), ColorConst::END_TAG});
}

void AssetControl::Awake() {
    lp::Ref<AssetControl> self(this);
    if (_moneyLinkShopButton)
        _moneyLinkShopButton->onClick.AddListener([self] {
            if (self) self->OnMoneyButton();
        });
    if (_diamondsLinkShopButton)
        _diamondsLinkShopButton->onClick.AddListener([self] {
            if (self) self->OnDiamondsButton();
        });
    if (_HealthLinkButton)
        _HealthLinkButton->onClick.AddListener([self] {
            if (self) self->OnHealthButton();
        });
    // Read here so that the first Refresh does not take the starting language for a change.
    _locUser = PlayerPrefsSafe::GetString(Language::LocAcronym);
}

void AssetControl::OnDestroy() {
    for (const auto* button : {&_moneyLinkShopButton, &_diamondsLinkShopButton, &_HealthLinkButton})
        if (*button) (*button)->onClick.RemoveAllListeners();
}

void AssetControl::Start() {
    _moneyText = ChildText(_moneyObj, "CountValue");
    _diamondsText = ChildText(_diamondsObj, "CountValue");
    _healthText = ChildText(_healthObj, "CountValue");
    _timeText = ChildText(_timeObj, "CountValue");
    _iqText = ChildText(_iqObj, "CountValue");
    _dynamicHealthText = ChildText(_healthObj, "DynamicCount");
    _dynamicMoneyText = ChildText(_moneyObj, "DynamicCount");
    // Both change texts must exist: Refresh writes to them under this flag alone, without checking
    // either one.
    _isAddDynamicComponent = _dynamicHealthText && _dynamicMoneyText;
    SetAssetValues();
}

void AssetControl::SetAssetValues() {
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    _money = assets.PlayerMoney;
    _diamonds = assets.PlayerDiamonds;
    _iq = assets.PlayerIQ();
    _health = assets.PlayerHealth;
    _freeTime = assets.PlayerFreeTime;
    Write(_moneyText, MoneyText(_money));
    Write(_diamondsText, OtherText(_diamonds));
    Write(_iqText, OtherText(_iq));
    Write(_healthText, HealthText(_health));
    Write(_timeText, FreeTimeText(_freeTime));
}

// With 100 held while the player owns 150, Refresh skips money; after ReleaseMoney it counts from
// 100 to 150, because the held amount is also the cached one.
void AssetControl::HoldMoney(int shown) {
    _isMoneyHeld = true;
    _money = shown;
    Write(_moneyText, MoneyText(_money));
}

void AssetControl::UpdateCachingAllActive() {
    --_money;
    --_diamonds;
    --_iq;
}

void AssetControl::FixedUpdate() {
    // The clock moves one second per refresh instead of jumping to the current time, so a backlog
    // is worked off step by step: at time 5 with the clock at 0, four successive steps refresh and
    // leave it at 4.
    if (_applicationAllTime + 1 < lp::Time::time()) {
        _applicationAllTime += 1;
        Refresh();
    }
}

void AssetControl::Animate(const lp::Ref<lp::Text>& text, double from, double to, bool whole,
                           std::string (*format)(const AssetControl&, double)) {
    // A tween of the progress: the counted value stays exact at both ends for any amount.
    lp::Ref<AssetControl> self(this);
    lp::Tweens::Float(0, 1, HomeSceneConst::NUMBER_NUMERATOR_DELAY,
                      [self, text, from, to, whole, format](float t) {
                          if (!self || !text) return;
                          double value = t >= 1 ? to : from + (to - from) * t;
                          // Whole counters round in mid-count: 100 to 150 at t = 0.25 gives 112.5,
                          // shown as 113. Health and free time skip this, as their formatters
                          // round for themselves.
                          if (whole) value = std::round(value);
                          text->SetText(format(*self, value));
                      });
}

void AssetControl::Refresh() {
    const PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    const std::string language = PlayerPrefsSafe::GetString(Language::LocAcronym);
    // Comes before the comparisons so that the lowered copies differ in this same pass: 50
    // diamonds become 49 and count back to 50, which formats the text again.
    if (language != _locUser) {
        --_diamonds;
        --_money;
        --_iq;
        _locUser = language;
    }

    if (_money != assets.PlayerMoney && !_isMoneyHeld) {
        Animate(_moneyText, _money, assets.PlayerMoney, true, Money);
        // The copy takes the target when the count starts, not when it ends, so the next refresh
        // does not start the same count again.
        _money = assets.PlayerMoney;
    }
    if (_iq != assets.PlayerIQ()) {
        Animate(_iqText, _iq, assets.PlayerIQ(), true, Other);
        _iq = assets.PlayerIQ();
    }
    if (_diamonds != assets.PlayerDiamonds) {
        Animate(_diamondsText, _diamonds, assets.PlayerDiamonds, true, Other);
        _diamonds = assets.PlayerDiamonds;
    }
    if (_freeTime != assets.PlayerFreeTime) {
        Animate(_timeText, _freeTime, assets.PlayerFreeTime, false, FreeTime);
        _freeTime = assets.PlayerFreeTime;
    }
    if (_health != assets.PlayerHealth) {
        Animate(_healthText, _health, assets.PlayerHealth, false, Health);
        _health = assets.PlayerHealth;
    }

    if (_isAddDynamicComponent) {
        if (assets.TotalLiveValue != _dynamicHealth) {
            _dynamicHealth = assets.TotalLiveValue;
            // Zero counts as not up: it gets no plus sign and the soft red, like a loss, whose
            // minus comes from the number itself.
            const bool up = assets.TotalLiveValue > 0;
            _dynamicHealthText->SetText((up ? "+" : "") +
                                        lp::Culture::Current().FormatFixed(assets.TotalLiveValue, 1));
            _dynamicHealthText->SetColor(up ? kGreen : ColorConst::GetRedSoft());
        }
        if (assets.TotalMoneyValue != _dynamicMoney) {
            _dynamicMoney = assets.TotalMoneyValue;
            const bool up = assets.TotalMoneyValue > 0;
            _dynamicMoneyText->SetText((up ? "+" : "") + MoneyText(assets.TotalMoneyValue));
            _dynamicMoneyText->SetColor(up ? kGreen : ColorConst::GetRedSoft());
        }
    }

    const auto& access = ButtonsStatusesDictionary::Instance().BSDictionary;
    // With no row for this key the IQ counter keeps its present state. A row with character_level
    // 5 hides it at level 4 and shows it from 5 on.
    if (const auto* row = access->Find(kIqAcronym); row && _iqObj) {
        const bool shown = assets.PlayerLevel >= row->character_level;
        if (_iqObj->activeSelf() != shown) _iqObj->SetActive(shown);
    }
}

void AssetControl::BeforeOpening(bool shop) {
    if (isMainScene && _progressPanel) _progressPanel->ClosePanel();
    if (_handlerOpenAssetsBlock) _handlerOpenAssetsBlock->HandlerOpenTaskPanel();
    // The other sheet of the two goes away first.
    const lp::Ref<lp::GameObject>& other = shop ? _healthPanelObject : _openShopObject;
    if (other) other->SetActive(false);
    // The closer runs whether or not that sheet was open. Calling an empty std::function would
    // throw, so it is tested first.
    if (const auto& close = shop ? _closeHealthPanel : _closeShop) close();
}

void AssetControl::OnMoneyButton() {
    BeforeOpening(true);
    if (_openMoneyPanel) _openMoneyPanel();
}

void AssetControl::OnDiamondsButton() {
    BeforeOpening(true);
    if (_openDiamondsPanel) _openDiamondsPanel();
}

void AssetControl::OnHealthButton() {
    BeforeOpening(false);
    if (_openHealthPanel) _openHealthPanel();
}
