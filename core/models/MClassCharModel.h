/*
 * Describes what a master-class level takes in health, free time, money and study time, and the
 * experience that goes with it. A row holds no dates; the begin and end of a training are in
 * MCTrainingModel, whose rows carry mclass_level_id as well.
 */
#pragma once
// The master-class levels open to a character; also the answer of the training reports.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct MClassCharModel {
    struct Data {
        int mclass_level_id = 0;
        std::string mclass_level_acronym;
        int level = 0;
        int mclass_id = 0;
        int lifestyle_id = 0;
        std::string mclass_level_name_en;
        std::string mclass_level_name_ru;
        std::string mclass_level_name_pt;
        // Called icon_name in MCTrainingModel, so copying a row from one model to the other needs
        // this field mapped by hand.
        std::string mclass_icon_name;
        // Separate from level above, which is the number of the master-class level itself.
        int opens_character_level_id = 0;
        float health = 0.0f;
        float free_time = 0.0f;
        float money = 0.0f;
        float study_time = 0.0f;
        int experience = 0;
        // Client field: no feature sets or reads it.
        bool isLearned = false;

        LP_JSON_RECORD(MClassCharModel::Data, mclass_level_id, mclass_level_acronym, level, mclass_id,
                       lifestyle_id, mclass_level_name_en, mclass_level_name_ru, mclass_level_name_pt,
                       mclass_icon_name, opens_character_level_id, health, free_time, money, study_time,
                       experience, isLearned)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(MClassCharModel, status, data)
};
