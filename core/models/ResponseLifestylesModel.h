/*
 * Lists lifestyles with their effect on free time, money and health, and the category they fall
 * under. Category texts are repeated in the row, so grouping by lifestyle_category_id gives both
 * the groups and their headings.
 */
#pragma once
// The lifestyle catalogue.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ResponseLifestylesModel {
    struct Data {
        int lifestyle_id = 0;
        std::string lifestyle_acronym;
        std::string lifestyle_name_en;
        std::string lifestyle_name_ru;
        std::string lifestyle_name_pt;
        // Free time and health are floats while money between them is an int, so a fractional sum
        // put into lifestyle_money loses its fraction.
        float lifestyle_free_time = 0.0f;
        int lifestyle_money = 0;
        float lifestyle_health = 0.0f;
        // A flag kept as a whole number; tested as a condition, any value but 0 counts as true.
        int property_is_needed = 0;
        std::string icon_name;
        int lifestyle_category_id = 0;
        std::string lifestyle_category_acronym;
        std::string lifestyle_category_name_en;
        std::string lifestyle_category_name_ru;
        std::string lifestyle_category_name_pt;
        // SkillModel and SkillTraningModel carry this field under the same name.
        int needed_ptype_id = 0;

        LP_JSON_RECORD(ResponseLifestylesModel::Data, lifestyle_id, lifestyle_acronym, lifestyle_name_en,
                       lifestyle_name_ru, lifestyle_name_pt, lifestyle_free_time, lifestyle_money,
                       lifestyle_health, property_is_needed, icon_name, lifestyle_category_id,
                       lifestyle_category_acronym, lifestyle_category_name_en, lifestyle_category_name_ru,
                       lifestyle_category_name_pt, needed_ptype_id)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ResponseLifestylesModel, status, data)
};
