/*
 * Points the help modal's title and body at this button's texts before opening it, then reports
 * the visit; an unset reference skips its own step alone.
 */
#include "story/OpenHelp.h"

void OpenHelp::OpenHelpModal() {
    if (LocalizeStringEvent* label = _localizeStringEventLabel.get())
        label->SetEntry(_localizeTableLabel, _localizeKeyLabel);
    if (LocalizeStringEvent* text = _localizeStringEventText.get())
        text->SetEntry(kBodyTable, _localizeKeyText);
    if (OpenPopupAnimation* modal = _helpModal.get()) modal->Open(OpenPopupAnimation::kDefaultIn);
    _regVizitHelpScene.Invoke();
}
