#pragma once
// An amount shown with the size suffix of the current language (the shop's advert reward),
// written again on every update of a localized text it follows, a change of language included.

#include "core/LocalizeStringEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class ChangesCurrencyLocText : public lp::Component {
 public:
    lp::Ref<lp::Text> CurrencyT;

    // Shows the amount now and after each update of the source.
    void Construct(LocalizeStringEvent* localizeStringEvent, int priceInButtonT);
    int price() const { return _priceBuyButtonText; }

    void OnDestroy() override;

 private:
    void Render();
    void Unsubscribe();

    lp::Ref<LocalizeStringEvent> _localizeStringEvent;
    int _priceBuyButtonText = 0;
    lp::Event<const std::string&>::Id _listener = 0;
};
