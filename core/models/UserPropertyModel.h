/*
 * Lists property rows under one status, each row joining the item's identity and type with its
 * prices and its bonuses.
 */
#pragma once
// The property the player owns.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct UserPropertyModel {
    struct Data {
        // bonus_money is a float here, an int in the catalogue row.
        int property_id = 0;
        int active = 0;
        std::string property_acronym;
        int property_type_id = 0;
        std::string property_type_acronym;
        int property_division_id = 0;
        std::string property_division_acronym;
        std::string lifestyle_acronym;
        int opens_character_level = 0;
        // Whole units, while price_diamonds beside it is a double and can hold a fraction.
        int price_money = 0;
        double price_diamonds = 0.0;
        // The bonuses are floats, so adding one to an int total drops the fraction: 10 plus 2.5
        // stored in an int gives 12.
        float bonus_money = 0.0f;
        float bonus_free_time = 0.0f;
        float bonus_health = 0.0f;

        LP_JSON_RECORD(UserPropertyModel::Data, property_id, active, property_acronym, property_type_id,
                       property_type_acronym, property_division_id, property_division_acronym,
                       lifestyle_acronym, opens_character_level, price_money, price_diamonds, bonus_money,
                       bonus_free_time, bonus_health)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(UserPropertyModel, status, data)
};
