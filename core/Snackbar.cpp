/*
 * Shows a message on the surviving snackbar and closes it after kShowSeconds. A literal message is
 * written first; a localized entry, if a key is given, is then bound to the same text, and the
 * binding is kept as a member so that it outlasts the call.
 */
#include "core/Snackbar.h"

#include "platform/scene/Survivors.h"
#include "platform/services/Services.h"

Snackbar* Snackbar::Instance() { return lp::SurvivorInstance<Snackbar>(); }

void Snackbar::Awake() { lp::KeepFirstCopy(this); }

// With both message and key empty, the previous text and binding stay and the bar still opens.
void Snackbar::OpenSnackbar(const std::string& message, const std::string& localizeKey,
                            const std::string& localeTable) {
    if (!message.empty()) {
        // A literal message ends the previous entry's binding, or a change of language would bring
        // the old entry back over it.
        if (localizeKey.empty()) _messageLocalize.reset();
        if (_messageText) _messageText->SetText(message);
    }
    if (!localizeKey.empty()) {
        // The callback captures the text by Ref and tests it, since the binding may call it after
        // the text is gone.
        lp::Ref<lp::Text> text = _messageText;
        _messageLocalize =
            lp::Services::Localization().Bind(localeTable, localizeKey, [text](const std::string& value) {
                if (text) text->SetText(value);
            });
    }
    if (_snackbar) _snackbar->Open(OpenPopupAnimation::kDefaultIn);
    lp::Ref<Snackbar> self(this);
    InvokeAfter(kShowSeconds, [self] {
        if (self) self->CloseSnackbar();
    });
}

void Snackbar::CloseSnackbar() {
    if (_snackbar) _snackbar->Close(OpenPopupAnimation::kDefaultOut);
}
