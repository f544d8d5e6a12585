/*
 * Closes the popup on its own object with a 0.5 argument and reactivates the task panel if it is
 * inactive; a missing popup or panel is passed over.
 */
#include "story/CloseHelpModal.h"

#include "core/OpenPopupAnimation.h"
#include "platform/scene/GameObject.h"

void CloseHelpModal::CloseModal() {
    if (auto* popup = GetComponent<OpenPopupAnimation>()) popup->Close(0.5f);
    if (_taskPanel && !_taskPanel->activeSelf()) _taskPanel->SetActive(true);
}
