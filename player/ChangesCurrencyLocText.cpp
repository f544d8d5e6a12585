/*
 * Renders the amount at once, then again whenever the followed text updates, through one listener
 * that Construct replaces and OnDestroy removes.
 */
#include "player/ChangesCurrencyLocText.h"

#include "core/ExtensionChangesCurrencyInLocalizationText.h"

void ChangesCurrencyLocText::Construct(LocalizeStringEvent* localizeStringEvent, int priceInButtonT) {
    // Runs before the new source is stored, because the old id can only be removed from the old
    // source.
    Unsubscribe();
    _localizeStringEvent = localizeStringEvent;
    _priceBuyButtonText = priceInButtonT;
    Render();
    if (localizeStringEvent == nullptr) return;
    lp::Ref<ChangesCurrencyLocText> self(this);
    _listener = localizeStringEvent->OnUpdateString.AddListener([self](const std::string&) {
        if (self) self->Render();
    });
}

void ChangesCurrencyLocText::OnDestroy() { Unsubscribe(); }

void ChangesCurrencyLocText::Render() {
    if (CurrencyT)
        CurrencyT->SetText(ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(_priceBuyButtonText));
}

void ChangesCurrencyLocText::Unsubscribe() {
    if (_listener != 0 && _localizeStringEvent)
        _localizeStringEvent->OnUpdateString.RemoveListener(_listener);
    // Zero marks no listener, so a second call does nothing.
    _listener = 0;
}
