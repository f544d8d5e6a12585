/*
 * Shows the stored quest count at the start, then counts again, stores and shows each time a quest
 * list is handed in.
 */
#include "goals/MarkerQuests.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

void MarkerQuests::Start() {
    // Done before the tag check, so a badge with no button to move to still shows its count.
    UpdateCount(GetNotCompCountQuests());
    if (_buttonTag.empty()) return;
    if (lp::GameObject* button = lp::FindWithTag(_buttonTag))
        gameObject()->SetParent(button, false);
    else
        lp::Log::Error("MarkerQuests: no button " + _buttonTag);
}

void MarkerQuests::SaveNotCompCountQuests(const std::vector<QuestsAvailableToUser::Data>& rows) {
    int count = 0;
    for (const auto& row : rows) {
        // For quest 5 after 4 and quest 6 after 5, with 4 not in the rows, only 5 counts and the
        // result is 1.
        bool hasPredecessor = false;
        for (const auto& other : rows)
            hasPredecessor = hasPredecessor || other.quest_id == row.next_to_quest_id;
        if (!hasPredecessor) ++count;
    }
    PlayerPrefsSafe::SetInt(SAVE_COUNT_PLAYER_QUESTS, count);
    UpdateCount(count);
}

void MarkerQuests::UpdateCount(int count) {
    if (MainMarkerObj) MainMarkerObj->SetActive(count != 0);
    if (count != 0 && _valueText) _valueText->SetText(std::to_string(count));
}

int MarkerQuests::GetNotCompCountQuests() { return PlayerPrefsSafe::GetInt(SAVE_COUNT_PLAYER_QUESTS); }

void MarkerQuests::ExitInAccount() { PlayerPrefsSafe::DeleteKey(SAVE_COUNT_PLAYER_QUESTS); }
