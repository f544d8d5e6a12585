// The quest badge's stored count.
#pragma once

#include "core/PlayerPrefsSafe.h"

class MarkerQuests {
 public:
    static constexpr const char* PLAYER_QUEST_COUNT = "Player_Quest_Count";

    static void ExitInAccount() { PlayerPrefsSafe::DeleteKey(PLAYER_QUEST_COUNT); }
};
