/*
 * Lists properties with their type, division and lifestyle, their prices and the bonuses they
 * bring. Type and division texts are repeated in the row itself, so a property can be shown
 * without a lookup in another record.
 */
#pragma once
// The property catalogue.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct PropertyModel {
    struct Data {
        int property_id = 0;
        std::string property_acronym;
        std::string property_name_en;
        std::string property_name_ru;
        std::string property_name_pt;
        int property_type_id = 0;
        std::string property_type_acronym;
        std::string property_type_name_en;
        std::string property_type_name_ru;
        std::string property_type_name_pt;
        // Division follows the same pattern as type above: an id, an acronym and a name in three
        // languages.
        int property_division_id = 0;
        std::string property_division_acronym;
        std::string property_division_name_en;
        std::string property_division_name_ru;
        std::string property_division_name_pt;
        int lifestyle_category_id = 0;
        int lifestyle_id = 0;
        std::string lifestyle_acronym;
        int opens_character_level = 0;
        // Whole money, but diamonds as a double: a price of 2.5 diamonds fits there, while storing
        // it in an int would cut it to 2.
        int price_money = 0;
        double price_diamonds = 0.0;
        std::string property_icon_name;
        // The money bonus is an int between two floats. Converting it to float to treat the three
        // alike is exact up to 16777216; 16777217 would already become 16777216.
        float bonus_free_time = 0.0f;
        int bonus_money = 0;
        float bonus_health = 0.0f;

        LP_JSON_RECORD(PropertyModel::Data, property_id, property_acronym, property_name_en, property_name_ru,
                       property_name_pt, property_type_id, property_type_acronym, property_type_name_en,
                       property_type_name_ru, property_type_name_pt, property_division_id,
                       property_division_acronym, property_division_name_en, property_division_name_ru,
                       property_division_name_pt, lifestyle_category_id, lifestyle_id, lifestyle_acronym,
                       opens_character_level, price_money, price_diamonds, property_icon_name,
                       bonus_free_time, bonus_money, bonus_health)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(PropertyModel, status, data)
};
