// One package card of the healing panel: its price (money or diamonds) and the health it adds,
// written into the card whenever the card is shown.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class HealthModel : public lp::Component {
 public:
    // 0: not sold for diamonds.
    int DiamondPrice = 0;
    // 0: not sold for money; when both are set the money price counts.
    int MoneyPrice = 0;
    int AddHealthData = 0;
    lp::Ref<lp::Text> _currentPriceUI;
    lp::Ref<lp::Text> _setHealth;

    void Awake() override { WriteTexts(); }
    void OnEnable() override { WriteTexts(); }

    void WriteTexts();
};
