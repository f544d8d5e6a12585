/*
 * Runs one timed retry offer at a time: StartFailWindow prices it from the retries the saved test
 * has used, FixedUpdate counts it down, and payment or an advert leads to OpenTryIqTest, which
 * counts the retry and moves the test on. Refusal and timeout go through CloseTryIqWindow, which
 * ends the test. _isActivePanel says an offer is open and _isActiveTimer that its countdown moves;
 * the two differ while a confirmation or an advert is up. Late callbacks check these flags, so
 * every exit must clear them.
 */
#include "development/IQModals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AppodealInitialization.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/OpenPopupAnimation.h"
#include "core/ResourcePopupLinks.h"
#include "development/RunningIqTest.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "player/PlayerAssetManagement.h"

namespace {
constexpr float kFadeIn = 1.0f;
constexpr float kFadeOut = 0.5f;
}  // namespace

int IQModals::RetryPrice(int retriesUsed) {
    switch (retriesUsed) {
        case 0:
            return 50;
        case 1:
            return 100;
        case 2:
            return 200;
        default:
            return 0;
    }
}

void IQModals::StartFailWindow() {
    auto saved = SavingIQTest::Load();
    if (!saved) return;
    // Saved before any offer is made, so the stored test carries the wrong answer whether or not a
    // retry follows.
    saved->IsNotCorrectAnswer = true;
    SavingIQTest::Save(*saved);
    _price = RetryPrice(saved->priceNextTo);
    // With priceNextTo at 3 the price is 0, and the test ends without the popup being opened.
    if (_price == 0) {
        CloseTryIqWindow();
        return;
    }
    _elapsed = 0;
    _awaitingAdvert = false;
    if (_popup) _popup->Open(kFadeIn);
    if (_priceText) _priceText->SetText(ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(_price));
    if (_adsButton) _adsButton->SetActive(HasAdvert(_price));
    UpdateUI(TIMER_VALUE, TIMER_VALUE);
    _isActiveTimer = true;
    _isActivePanel = true;
}

void IQModals::FixedUpdate() {
    // A pause keeps _elapsed, so an offer stopped at 2 s resumes with 3 s left.
    if (!_isActiveTimer) return;
    _elapsed += lp::Time::fixedDeltaTime();
    if (_elapsed < TIMER_VALUE) {
        UpdateUI(TIMER_VALUE - _elapsed, TIMER_VALUE);
        return;
    }
    _elapsed = 0;
    _isActiveTimer = false;
    _isActivePanel = false;
    CloseTryIqWindow();
}

void IQModals::UpdateUI(float secondsLeft, float totalSeconds) {
    if (_timerImage) _timerImage->SetFillAmount(totalSeconds > 0 ? secondsLeft / totalSeconds : 0.0f);
    // Whole seconds rounded down but held at 1: 2.7 s reads 2 and 0.4 s still reads 1.
    if (_timerText)
        _timerText->SetText(std::to_string(static_cast<int>(std::floor(std::max(secondsLeft, 1.0f)))));
}

// There is no check for an open offer here, because StartFailWindow also comes this way when it
// has none to make.
void IQModals::CloseTryIqWindow() {
    _elapsed = -1;
    _isActiveTimer = false;
    _isActivePanel = false;
    _awaitingAdvert = false;
    if (_popup) _popup->Close(kFadeOut);
    if (_runningIqTest) _runningIqTest->OpenNotAnswerQuestion();
}

void IQModals::DropOffer() {
    if (!_isActivePanel) return;
    _isActiveTimer = false;
    _isActivePanel = false;
    _awaitingAdvert = false;
    if (_popup) _popup->Close(kFadeOut);
}

void IQModals::PayPrice() {
    if (!_isActivePanel) return;
    // Gives up a pending advert, so its late reward cannot grant a second retry.
    _awaitingAdvert = false;
    if (_popup) _popup->Close(kFadeOut);
    lp::Ref<IQModals> self = this;
    const int price = _price;
    const bool shown = ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal(
        [self, price] {
            // DropOffer may have closed the offer while the confirmation was up; nothing is
            // charged then.
            if (!self || !self->_isActivePanel) return;
            PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
            // The balance may have changed while the confirmation was up.
            if (assets.PlayerDiamonds < price) {
                ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
                self->_isActiveTimer = true;
                return;
            }
            assets.AddDiamonds(-price, true);
            self->OpenTryIqTest();
        },
        price);
    // Refused for too few diamonds: the hidden countdown runs on and ends the test.
    if (!shown) return;
    _isActiveTimer = false;
    ResourcePopupLinks::Get().CLosePanelToIqModal([self] {
        if (self) self->ContinuationTimer();
    });
}

void IQModals::ContinuationTimer() {
    // After a paid retry OpenTryIqTest has cleared the flag, so the popup stays shut.
    if (!_isActivePanel) return;
    if (_popup) _popup->Open(kFadeIn);
    _isActiveTimer = true;
}

void IQModals::ShowAdvert() {
    if (!_isActivePanel || !HasAdvert(_price)) return;
    _isActiveTimer = false;
    _awaitingAdvert = true;
    lp::Ref<IQModals> self = this;
    AppodealInitialization::EndAdsRewardEvent([self] {
        if (self) self->TryIqPanel();
    });
    AppodealInitialization::NameTypeReward(kAdvertLabel);
    AppodealInitialization::Instance().OneShowAdvertising();
}

void IQModals::TryIqPanel() {
    if (!_isActivePanel || !_awaitingAdvert) {
        lp::Log::Warning("IQ_Test: an advert reward came with no retry offer waiting for it");
        return;
    }
    _awaitingAdvert = false;
    if (_popup) _popup->Close(kFadeOut);
    OpenTryIqTest();
}

void IQModals::OpenTryIqTest() {
    auto saved = SavingIQTest::Load();
    _isActiveTimer = false;
    _isActivePanel = false;
    _awaitingAdvert = false;
    _elapsed = TIMER_VALUE;
    if (!saved) return;
    // Counted and saved before the next question, so the next wrong answer is priced one step up:
    // going from 0 to 1 turns 50 into 100.
    saved->priceNextTo += 1;
    SavingIQTest::Save(*saved);
    if (_runningIqTest) _runningIqTest->NextQuest(0);
}
