/*
 * Runs the healing sheet: it shows the player's health, sells packages and opens or closes the
 * panel. Money and diamond purchases both end in AddHealth, which first asks
 * CheckMoneyAndDiamonds, then takes the price, heals and flashes. Diamonds reach it only after the
 * confirmation modal, while an advert takes a separate path through StartAds and its reward
 * callback. The player's assets live in the shared PlayerAssetManagement, which FixedUpdate polls
 * to keep the number current.
 */
#include "story/HealthPanel.h"

#include <string>

#include "core/AppodealInitialization.h"
#include "core/FeatureLinks.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PlayerLinks.h"
#include "story/OffDiamondsConfirmModal.h"

void HealthPanel::Awake() {
    lp::Ref<HealthPanel> self = this;
    if (lp::Button* ads = _adsButton.get()) {
        ads->onClick.AddListener([self] {
            if (self) self->StartAds();
        });
    }
    if (lp::Button* diamonds = _addHealthDiamonds.get()) {
        diamonds->onClick.AddListener([self] {
            if (!self || !self->_diamondsHealthModel) return;
            OffDiamondsConfirmModal* confirm = OffDiamondsConfirmModal::Instanse.get();
            if (confirm == nullptr) {
                lp::Log::Error("HealthPanel: no diamond confirmation in this scene");
                return;
            }
            // Nothing is spent yet: the balance is checked in AddHealth once the player confirms.
            // The references are tested again because the panel may be gone by that time.
            confirm->OpenOffDiamondsConfirmModal(
                [self] {
                    if (self && self->_diamondsHealthModel) self->AddHealth(*self->_diamondsHealthModel);
                },
                self->_diamondsHealthModel->DiamondPrice);
        });
    }
}

void HealthPanel::Start() {
    if (!_animationAddHealth) _animationAddHealth = lp::FindObjectOfType<ControllerCritActivePlayer>();
}

void HealthPanel::OnDestroy() {
    // This clears every listener on the button, including those added outside this class, such as
    // the visit report.
    if (lp::Button* ads = _adsButton.get()) ads->onClick.RemoveAllListeners();
    if (lp::Button* diamonds = _addHealthDiamonds.get()) diamonds->onClick.RemoveAllListeners();
}

void HealthPanel::FixedUpdate() {
    const double health = PlayerAssetManagement::Instance().PlayerHealth;
    // With a health of 57.4 the text reads 57. On the next tick 57.4 still differs from 57, so
    // this test passes, and the whole-number test below ends the call.
    if (health == static_cast<double>(_curretHpPlayer)) return;
    const int shown = static_cast<int>(health);
    // A fractional health differs every tick; the text changes only with the whole number.
    if (shown == _curretHpPlayer && _written) return;
    _curretHpPlayer = shown;
    _written = true;
    if (lp::Text* text = _helthPlayer.get()) text->SetText(std::to_string(_curretHpPlayer));
}

LinkPopupNoPlayerResource* HealthPanel::Popups() const {
    if (LinkPopupNoPlayerResource* popups = _linkPopupNoPlayerResource.get()) return popups;
    return LinkPopupNoPlayerResource::Instance.get();
}

// Full health is refused first and without a popup, so nothing is spent for no gain. A price of
// 1000 needs more than 1000 money, while 5 diamonds are enough for a price of 5. A package with
// neither price is refused.
bool HealthPanel::CheckMoneyAndDiamonds(const HealthModel& model) {
    const auto& assets = PlayerAssetManagement::Instance();
    if (assets.PlayerHealth == PlayerConst::HEALTH) return false;
    if (model.MoneyPrice != 0) {
        // Below, not at: paying must never bring the money to 0.
        if (model.MoneyPrice < assets.PlayerMoney) return true;
        if (LinkPopupNoPlayerResource* popups = Popups()) popups->OpenNotEnoughMoneyPopupWindow();
        return false;
    }
    if (model.DiamondPrice != 0) {
        if (model.DiamondPrice <= assets.PlayerDiamonds) return true;
        if (LinkPopupNoPlayerResource* popups = Popups()) popups->OpenNotEnoughDiamondsPopupWindow();
        return false;
    }
    return false;
}

void HealthPanel::AddHealth(const HealthModel& model) {
    if (!CheckMoneyAndDiamonds(model)) return;
    auto& assets = PlayerAssetManagement::Instance();
    if (model.MoneyPrice != 0)
        assets.AddMoney(-model.MoneyPrice, false);
    else
        assets.AddDiamonds(-model.DiamondPrice, false);
    // The health really gained, for CalculateHealer: if the limit is 100, a package of 25 at
    // health 90 counts as 10. It has to be worked out before SetHealth changes PlayerHealth.
    double healed = model.AddHealthData;
    if (assets.PlayerHealth + healed > PlayerConst::HEALTH)
        healed = PlayerConst::HEALTH - assets.PlayerHealth;
    assets.SetHealth(static_cast<float>(model.AddHealthData), true);
    PlayerLinks::Get().CalculateHealer(static_cast<float>(healed));
    if (ControllerCritActivePlayer* flash = _animationAddHealth.get()) flash->StartGreenAnimation();
}

void HealthPanel::OpenHealthPanel() {
    SliderPanel* sheet = HealingPanelSwiperWrapper.get();
    // An open sheet returns here, so the visit is not reported twice.
    if (sheet != nullptr && sheet->IsOpen()) return;
    if (lp::GameObject* home = HomePanel.get()) home->SetActive(true);
    if (lp::GameObject* panel = HealingPanel.get()) panel->SetActive(true);
    if (sheet != nullptr) sheet->OpenPanel();
    FeatureLinks::Get().Viziting(kVisit, false);
}

void HealthPanel::CloseHealthPanel() {
    if (lp::GameObject* panel = HealingPanel.get()) panel->SetActive(false);
    if (SliderPanel* sheet = HealingPanelSwiperWrapper.get(); sheet && sheet->IsOpen()) sheet->ClosePanel();
}

void HealthPanel::StartAds() {
    if (!_adsModel) return;
    // The amount is copied so that the reward does not need this panel to exist when the advert
    // ends. The callback and the reward name are set before the advert is shown.
    const int amount = _adsModel->AddHealthData;
    AppodealInitialization::EndAdsRewardEvent([amount] {
        lp::Log::Info("Выдача_награды_в HealthPanel: " + std::to_string(amount));
        PlayerAssetManagement::Instance().SetHealth(static_cast<float>(amount), true);
    });
    AppodealInitialization::NameTypeReward("Health: " + std::to_string(amount));
    AppodealInitialization::Instance().OneShowAdvertising();
}
