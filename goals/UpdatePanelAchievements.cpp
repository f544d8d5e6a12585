/*
 * Holds the one live updater in Instance and rebuilds the achievements panel on request.
 */
#include "goals/UpdatePanelAchievements.h"

#include "goals/AchievementsPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"

void UpdatePanelAchievements::Awake() {
    if (Instance != nullptr && Instance != this) {
        lp::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UpdatePanelAchievements::OnDestroy() {
    // A surplus copy destroyed by Awake comes through here too; without the test it would clear
    // the pointer to the live updater.
    if (Instance == this) Instance = nullptr;
}

void UpdatePanelAchievements::UpdateProgressPanel() {
    if (!_achievementsPanel || !_achievementsPanel->gameObject()->activeInHierarchy()) return;
    // The panel's rebuild includes the stage list.
    _achievementsPanel->UpdatePanel();
}
