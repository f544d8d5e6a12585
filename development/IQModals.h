#pragma once
// The retry offer after a wrong answer: go on with a new question for 50, 100 or 200 diamonds
// (the first two also for an advert) within a 5 s countdown, which stands still while the
// diamond confirmation or the advert is up. Refusing, running out of time or a fourth wrong
// answer ends the test.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OpenPopupAnimation;
class RunningIqTest;

class IQModals : public lp::Component {
 public:
    static constexpr float TIMER_VALUE = 5.0f;
    static constexpr const char* kAdvertLabel = "Ads Iq:";

    lp::Ref<OpenPopupAnimation> _popup;
    lp::Ref<RunningIqTest> _runningIqTest;
    lp::Ref<lp::GameObject> _adsButton;
    lp::Ref<lp::Text> _timerText;
    lp::Ref<lp::Image> _timerImage;
    lp::Ref<lp::Text> _priceText;

    // The diamond price of the retry after `retriesUsed` retries; 0 when none is offered.
    static int RetryPrice(int retriesUsed);
    static bool HasAdvert(int price) { return price == 50 || price == 100; }

    void StartFailWindow();
    void OpenTryIqTest();
    // The advert's reward: a retry, once, while the offer waits for that advert.
    void TryIqPanel();
    void CloseTryIqWindow();
    void ContinuationTimer();
    void PayPrice();
    void ShowAdvert();
    // Drops an open offer without ending the test (the sheet ends it itself).
    void DropOffer();
    void UpdateUI(float secondsLeft, float totalSeconds);

    void FixedUpdate() override;

    bool isActiveTimer() const { return _isActiveTimer; }
    bool isActivePanel() const { return _isActivePanel; }
    int price() const { return _price; }

 private:
    bool _isActiveTimer = false;
    bool _isActivePanel = false;
    bool _awaitingAdvert = false;
    float _elapsed = 0;
    int _price = 0;
};
