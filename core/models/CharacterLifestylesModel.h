/*
 * Flattens character, lifestyle and lifestyle category into a single row, so names in three
 * languages repeat from row to row. A character with three lifestyles takes three rows with the
 * same character_id, and code that wants one entry per character has to group by it.
 */
#pragma once
// The starting lifestyles of the selectable characters, one row per character and lifestyle.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct CharacterLifestylesModel {
    struct Data {
        int character_id = 0;
        std::string character_acronym;
        std::string character_name_en;
        std::string character_name_pt;
        std::string character_name_ru;
        int character_visible_at_start = 0;
        // Distinct from lifestyle_id below; both are plain ints, so the compiler will not catch a
        // mix-up.
        int character_lifestyle_id = 0;
        std::string character_lifestyle_name_en;
        std::string character_lifestyle_name_ru;
        std::string character_lifestyle_name_pt;
        int lifestyle_id = 0;
        int study_time = 0;
        std::string lifestyle_acronym;
        int lifestyle_category_id = 0;
        std::string lifestyle_category_acronym;
        std::string lifestyle_category_name_en;
        std::string lifestyle_category_name_ru;
        std::string lifestyle_category_name_pt;
        // Whole numbers only, while the two fields after it can carry fractions such as 12.5.
        int lifestyle_money = 0;
        float lifestyle_free_time = 0.0f;
        float lifestyle_health = 0.0f;

        // A new field must be listed here as well to become part of the record.
        LP_JSON_RECORD(CharacterLifestylesModel::Data, character_id, character_acronym, character_name_en,
                       character_name_pt, character_name_ru, character_visible_at_start,
                       character_lifestyle_id, character_lifestyle_name_en, character_lifestyle_name_ru,
                       character_lifestyle_name_pt, lifestyle_id, study_time, lifestyle_acronym,
                       lifestyle_category_id, lifestyle_category_acronym, lifestyle_category_name_en,
                       lifestyle_category_name_ru, lifestyle_category_name_pt, lifestyle_money,
                       lifestyle_free_time, lifestyle_health)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(CharacterLifestylesModel, status, data)
};
