/*
 * Wires one button at Awake so that a press closes the current sheet and then has the footer open
 * the IQ panel; OnDestroy empties the button's whole listener list.
 */
#include "story/OpenIQPanel.h"

void OpenIQPanel::Awake() {
    lp::Button* button = _iQButton.get();
    if (button == nullptr) return;
    button->onClick.AddListener([self = lp::Ref<OpenIQPanel>(this)] {
        if (!self) return;
        if (SliderPanel* sheet = self->_currentPanel.get()) sheet->ClosePanel();
        if (IFooterActivityBlock* footer = self->_footerActivityBlock.get()) footer->OpenIQPanel();
    });
}

void OpenIQPanel::OnDestroy() {
    if (lp::Button* button = _iQButton.get()) button->onClick.RemoveAllListeners();
}
