/*
 * Opens the education screen through the footer, waits a second, then selects the remembered
 * profession there with the arrow requested. The name and both references are copied before the
 * wait, so nothing is read from the popup afterwards.
 */
#include "career/GoToEducationPanelConfirmModal.h"

#include "career/GoToEducationInWorkPanel.h"
#include "core/IFooterActivityBlock.h"
#include "core/StartCoroutinesConst.h"
#include "platform/time/Awaitables.h"

void GoToEducationPanelConfirmModal::OpenEducationData() {
    if (StartCoroutinesConst* host = StartCoroutinesConst::Instance())
        host->StartRoutine(OpenAndPoint(_profession_icon_name));
}

lp::Routine GoToEducationPanelConfirmModal::OpenAndPoint(std::string professionIconName) {
    // Runs on the shared host: the popup may be gone when it wakes.
    lp::Ref<IFooterActivityBlock> footer = _goToPanel;
    lp::Ref<GoToEducationInWorkPanel> target = _goToEducationInWorkPanel;
    if (footer) footer->OpenEducationPanel();
    co_await lp::WaitForSeconds(1.0);
    // Selection comes after the opening because it looks the profession item up by name and gives
    // up when it is not found.
    if (target) target->SelectedOpenElement(professionIconName, true);
}
