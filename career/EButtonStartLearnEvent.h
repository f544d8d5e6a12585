// A program card's learn button and running state, with its countdown timer.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class EductionTemplate;

class EButtonStartLearnEvent : public lp::Component {
 public:
    lp::Ref<EductionTemplate> _ui;

    void SubscriptionStartLearnButton();
    void StartLearnInEducation();
    void StartTimer();
    void EndTimer();
    void OnDestroy() override;

 private:
    void Click();
    void StopOwnTimer();
    lp::Ref<lp::GameObject> _timer;
};
