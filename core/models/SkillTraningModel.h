/*
 * Keeps the player's progress in a skill beside the lifestyle it belongs to and what it costs. As
 * in MCTrainingModel, the begun and ended states come from two date texts, and EndTraining fills
 * the second.
 */
#pragma once
// The player's skill trainings.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct SkillTraningModel {
    struct Data {
        int id = 0;
        int lifestyle_id = 0;
        int lifestyle_category_id = 0;
        std::string lifestyle_acronym;
        // A member apart from lifestyle_category_id above; setting one leaves the other as it was.
        int category_id = 0;
        std::string name_en;
        std::string name_ru;
        std::string name_pt;
        int study_time = 0;
        float free_time = 0.0f;
        float money = 0.0f;
        float health = 0.0f;
        int property_is_needed = 0;
        int needed_ptype_id = 0;
        int active = 0;
        // A blank text here or in training_end stands for "not yet", which is also how a fresh row
        // starts.
        std::string training_begin;
        std::string training_end;
        int seconds_passed = 0;
        std::string icon_name;
        // Client field: in a pending-report queue, the server has accepted the report.
        bool is_save_server_element = false;

        // Looks at training_begin alone, so it stays true after the training has ended; a running
        // training is one that has begun and not ended.
        bool is_training_begin() const;
        bool is_training_end() const;
        // Stamps "training_end" with the device's local time as a date-time text.
        void EndTraining();

        // The two state methods are not listed, since their results follow from the date texts.
        LP_JSON_RECORD(SkillTraningModel::Data, id, lifestyle_id, lifestyle_category_id, lifestyle_acronym,
                       category_id, name_en, name_ru, name_pt, study_time, free_time, money, health,
                       property_is_needed, needed_ptype_id, active, training_begin, training_end,
                       seconds_passed, icon_name, is_save_server_element)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(SkillTraningModel, status, data)
};
