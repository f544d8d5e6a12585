/*
 * Carries the status and one row per lifestyle, where free_time and health are fractional but
 * money is whole; the flags property_is_needed and active are plain integers that default to 0,
 * not booleans.
 */
#pragma once
// The player's lifestyles as the server keeps them.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct UserLifestyleModel {
    struct Data {
        std::string uid;
        int lifestyle_id = 0;
        int category_id = 0;
        float free_time = 0.0f;
        int money = 0;
        float health = 0.0f;
        int property_is_needed = 0;
        int active = 0;
        std::string icon_name;

        LP_JSON_RECORD(UserLifestyleModel::Data, uid, lifestyle_id, category_id, free_time, money, health,
                       property_is_needed, active, icon_name)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(UserLifestyleModel, status, data)
};
