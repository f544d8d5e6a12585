/*
 * Shows the count of programs open to the player as a footer badge. Awake draws the last stored
 * count at once, Start moves the badge onto its button, and Refresh then recounts every second and
 * stores the result for the next start.
 */
#include "career/MarkerEducation.h"

#include "career/EducationUtil.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"

void MarkerEducation::Awake() { Show(PlayerPrefsSafe::GetInt(ACRONYM_NOT_TRAINING_E_P)); }

void MarkerEducation::Start() {
    if (!_buttonTag.empty()) {
        if (lp::GameObject* button = lp::FindWithTag(_buttonTag))
            gameObject()->SetParent(button, false);
        else
            lp::Log::Error("MarkerEducation: no footer button " + _buttonTag);
    }
    StartRoutine(Refresh());
}

lp::Routine MarkerEducation::Refresh() {
    while (true) {
        co_await lp::WaitForSeconds(1.0);
        UpdateMarker();
    }
}

void MarkerEducation::UpdateMarker() {
    const int count = EducationUtil::CheckLearnEducation() ? 0 : EducationUtil::CountOpenPrograms();
    Show(count);
    // The refresh runs every second, so the preference is written only when the count has changed.
    if (PlayerPrefsSafe::GetInt(ACRONYM_NOT_TRAINING_E_P) != count)
        PlayerPrefsSafe::SetInt(ACRONYM_NOT_TRAINING_E_P, count);
}

void MarkerEducation::Show(int count) {
    if (MainMarker) MainMarker->SetActive(count > 0);
    if (_changesEducation) _changesEducation->SetText(std::to_string(count));
}
