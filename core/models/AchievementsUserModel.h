/*
 * Holds a status and a flat list of rows, each repeating its category's names and icon beside the
 * achievement, so a row can be shown without looking the category up elsewhere.
 */
#pragma once
// The achievements the player earned.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct AchievementsUserModel {
    struct Data {
        int acategory_id = 0;
        std::string acategory_acronym;
        std::string acategory_name_ru;
        std::string acategory_name_en;
        std::string acategory_name_pt;
        std::string acategory_icon_name;
        int achievement_id = 0;
        std::string achievement_name_ru;
        std::string achievement_name_en;
        std::string achievement_name_pt;
        int achievement_stage = 0;
        std::string achievement_stage_roman;
        int achievement_value = 0;
        int achievement_reward_money = 0;
        int achievement_reward_diamonds = 0;
        // Held as an int, unlike the bool below, and 0 in a default row.
        int reward_is_received = 0;
        // Client field: the server has accepted the row.
        bool IsSaveServer = false;

        // Names every field of the row, the client flag included; a field added above has to be
        // added here too to take part in the JSON record.
        LP_JSON_RECORD(AchievementsUserModel::Data, acategory_id, acategory_acronym, acategory_name_ru,
                       acategory_name_en, acategory_name_pt, acategory_icon_name, achievement_id,
                       achievement_name_ru, achievement_name_en, achievement_name_pt, achievement_stage,
                       achievement_stage_roman, achievement_value, achievement_reward_money,
                       achievement_reward_diamonds, reward_is_received, IsSaveServer)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(AchievementsUserModel, status, data)
};
