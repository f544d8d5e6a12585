// The achievements a player earned, as the achievement operations keep them: the catalogue rows
// of the earned achievements in the order they were first reported (for profiles).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/Db.h"

namespace lpserver {

// One earned achievement: its catalogue row and the row's text (kept by the catalogue cache), and
// the collect flag.
struct EarnedAchievement {
    const nlohmann::json* row = nullptr;
    const std::string* text = nullptr;
    std::int64_t rewardIsReceived = 0;
};

// Read under the store's lock; achievements the catalogue dropped are left out.
std::vector<EarnedAchievement> EarnedAchievements(Db& db, std::int64_t player);
// The answer's array of them, each catalogue row with its reward_is_received, made without the
// store.
std::string EarnedAchievementsText(const std::vector<EarnedAchievement>& earned);

}  // namespace lpserver
