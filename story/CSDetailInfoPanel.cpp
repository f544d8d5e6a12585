/*
 * Opens and closes the detail sheet together with its burger object; either reference may be unset
 * and is then skipped.
 */
#include "story/CSDetailInfoPanel.h"

#include "core/SliderPanel.h"
#include "platform/scene/GameObject.h"

void CSControlBlock::OpenInfoPanel() {
    if (_detailInfoPanelSwiperWrapper) _detailInfoPanelSwiperWrapper->OpenPanel();
    if (_detailInfoPanelBtnBurger) _detailInfoPanelBtnBurger->SetActive(true);
}

void CSDetailInfoPanel::ClosePanel() {
    if (_detailInfoPanelSwiperWrapper) _detailInfoPanelSwiperWrapper->ClosePanel();
    if (_detailInfoPanelBtnBurger) _detailInfoPanelBtnBurger->SetActive(false);
}

// A drag closes the sheet without calling ClosePanel, so each fixed tick hides a burger still
// active over a closed or unset sheet.
void CSDetailInfoPanel::FixedUpdate() {
    const bool open = _detailInfoPanelSwiperWrapper && _detailInfoPanelSwiperWrapper->IsOpen();
    if (!open && _detailInfoPanelBtnBurger && _detailInfoPanelBtnBurger->activeSelf()) {
        _detailInfoPanelBtnBurger->SetActive(false);
    }
}
