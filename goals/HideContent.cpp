/*
 * Switches the referenced task content on or off; an unset reference is ignored.
 */
#include "goals/HideContent.h"

#include "platform/scene/GameObject.h"

void HideContent::HideTaskContent() {
    if (_taskContent) _taskContent->SetActive(false);
}

void HideContent::ShowTaskContent() {
    if (_taskContent) _taskContent->SetActive(true);
}
