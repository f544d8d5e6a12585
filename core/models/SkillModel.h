#pragma once
// The skills one character may train.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct SkillModel {
    struct Data {
        int lifestyle_category_id = 0;
        int lifestyle_id = 0;
        std::string name_en;
        std::string name_ru;
        std::string name_pt;
        std::string acronym;
        int character_level_id = 0;
        int study_time = 0;
        float free_time = 0.0f;
        float money = 0.0f;
        float health = 0.0f;
        std::string icon_name;
        // Client field: no feature sets or reads it.
        bool isStudy = false;
        // Client field: no feature sets or reads it.
        bool isEndUpdateBtn = false;
        int needed_ptype_id = 0;

        LP_JSON_RECORD(SkillModel::Data, lifestyle_category_id, lifestyle_id, name_en, name_ru, name_pt,
                       acronym, character_level_id, study_time, free_time, money, health, icon_name, isStudy,
                       isEndUpdateBtn, needed_ptype_id)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(SkillModel, status, data)
};
