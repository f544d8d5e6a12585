// The achievements a player earned, as the achievement operations keep them: the catalogue rows
// of the earned achievements in the order they were first reported (for profiles).
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "server/Db.h"

namespace lpserver {

nlohmann::json EarnedAchievementRows(Db& db, std::int64_t player);

}  // namespace lpserver
