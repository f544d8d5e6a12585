/*
 * Builds catalogue rows and puts them into the shared AchievementsDirectory for the achievement
 * tests. A fixture holds a World, which prepares the stores and the player, and then calls
 * SetCatalogue with rows from Achievement and Stage. The order matters because the directory is
 * one instance for the whole process.
 */
#pragma once
// A small world for the achievement tests: the kit world (engine, memory store, scripted
// transport; the achievement tables as a fresh process has them) and a player with a uid.

#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Language.h"
#include "core/PlayerPrefsSafe.h"
#include "goals/AchievementsDirectory.h"
#include "goals/UpdatePanelAchievements.h"
#include "platform/services/Culture.h"
#include "player/PlayerAssetManagement.h"
#include "tests/core/KitWorld.h"

namespace achievements_test {

// Only the English names are filled, matching the language World selects. The remaining fields
// keep their defaults.
inline AchievementsModel::Data Achievement(int id, int category, int value, int money = 0, int diamonds = 0) {
    AchievementsModel::Data row;
    row.achievement_id = id;
    row.acategory_id = category;
    row.achievement_value = value;
    row.achievement_reward_money = money;
    row.achievement_reward_diamonds = diamonds;
    row.acategory_name_en = "Category " + std::to_string(category);
    row.achievement_name_en = "Achievement " + std::to_string(id);
    row.acategory_icon_name = "achievement_stay";
    row.achievement_stage_roman = "I";
    return row;
}

// The id doubles as the stage number, so Stage(3, 9) is stage 3, reached with 9 achievements.
inline ACountStagesModel::Data Stage(int id, int count, int money = 0, int diamonds = 0) {
    ACountStagesModel::Data row;
    row.acount_stage_id = id;
    row.stage = id;
    row.achievement_count = count;
    row.reward_money = money;
    row.reward_diamonds = diamonds;
    return row;
}

// Replaces both tables, so leaving out stages empties the stage table. The user's own records are
// not touched.
inline void SetCatalogue(const std::vector<AchievementsModel::Data>& achievements,
                         const std::vector<ACountStagesModel::Data>& stages = {}) {
    auto& directory = AchievementsDirectory::Instance();
    directory.AllAchievements.Clear();
    directory.AllACountStages.Clear();
    for (const auto& row : achievements) directory.AllAchievements.Set(row.achievement_id, row);
    for (const auto& row : stages) directory.AllACountStages.Set(row.acount_stage_id, row);
}

class World {
 public:
    // The member kit is built before this body runs, so the uid and language are written once its
    // store is in place.
    World() {
        PlayerPrefsSafe::SetString(Global::PLAYER_UID, "uid-1");
        lp::Culture::SetCurrent(lp::Culture::EnUS());
        PlayerPrefsSafe::SetString(Language::LocAcronym, "en");
    }

    kit::KitWorld kit;
};

inline const std::string kOk = R"({"status":1})";

}  // namespace achievements_test
