/*
 * Counts the uncollected achievement rewards once a second and drives a badge from the number. The
 * stored count is shown first, so the badge has a value before the first refresh, one second after
 * the start. From then on the directory's tables are the source and the store only follows them.
 */
#include "goals/MarkerAchievements.h"

#include "core/PlayerPrefsSafe.h"
#include "goals/AchievementsDirectory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "platform/ui/Text.h"

void MarkerAchievements::Awake() { ChangesActiveAchievementsMarker(GetLocalValue()); }

void MarkerAchievements::Start() {
    if (!_buttonTag.empty()) {
        if (lp::GameObject* button = lp::FindWithTag(_buttonTag))
            gameObject()->SetParent(button, false);
        else
            lp::Log::Error("MarkerAchievements: no button " + _buttonTag);
    }
    StartRoutine(Refresh());
}

lp::Routine MarkerAchievements::Refresh() {
    while (true) {
        co_await lp::WaitForSeconds(1.0);
        UpdateMarker();
    }
}

void MarkerAchievements::UpdateMarker() {
    const int count = GetNotRewardReceived();
    ChangesActiveAchievementsMarker(count);
    // Written only on a change, so the routine does not store the same number every second.
    if (GetLocalValue() != count) SaveLocalValue(count);
}

int MarkerAchievements::GetNotRewardReceived() {
    const auto& directory = AchievementsDirectory::Instance();
    const int earned = static_cast<int>(directory.UserAchievements.Count());
    int count = 0;
    for (const auto& [id, record] : directory.UserAchievements)
        if (record.reward_is_received == 0) ++count;
    // With 5 earned records, uncollected stages at 3 and 5 count and one at 10 does not.
    for (const auto& [id, stage] : directory.UserACountStages)
        if (stage.achievement_count <= earned && stage.reward_is_received == 0) ++count;
    return count;
}

void MarkerAchievements::ChangesActiveAchievementsMarker(int count) {
    if (MainMarker) MainMarker->SetActive(count != 0);
    // At zero the text keeps its old number, hidden along with the marker.
    if (count != 0 && _markerText) _markerText->SetText(std::to_string(count));
}

int MarkerAchievements::GetLocalValue() { return PlayerPrefsSafe::GetInt(MARKER_ACHIEVEMENTS_END); }

void MarkerAchievements::SaveLocalValue(int count) {
    PlayerPrefsSafe::SetInt(MARKER_ACHIEVEMENTS_END, count);
}
