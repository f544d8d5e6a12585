/*
 * Keeps the player's progress beside the costs of the master-class level it belongs to. No state
 * is stored as such: whether a training has begun or ended is read from its two date texts, and
 * EndTraining changes that state by filling the second.
 */
#pragma once
// The player's master-class trainings.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct MCTrainingModel {
    struct Data {
        int mclass_level_id = 0;
        std::string mclass_level_acronym;
        int level = 0;
        std::string mclass_level_name_en;
        std::string mclass_level_name_pt;
        std::string mclass_level_name_ru;
        float health = 0.0f;
        float free_time = 0.0f;
        float money = 0.0f;
        float study_time = 0.0f;
        int experience = 0;
        int mclass_id = 0;
        std::string mclass_acronym;
        int lifestyle_id = 0;
        std::string icon_name;
        // Blank means not begun: both "" and a text of spaces make is_training_begin return false.
        std::string training_begin;
        std::string training_end;
        int acceleration_count = 0;
        int seconds_passed = 0;
        int training_seconds = 0;
        // Client field: in a pending-report queue, the server has accepted the report.
        bool is_save_server_element = false;

        // The two tests are independent and do not parse the date. A row with an end text and no
        // begin text counts as ended but not begun.
        bool is_training_begin() const;
        bool is_training_end() const;
        // Stamps "training_end" with the device's local time as a date-time text.
        void EndTraining();

        // The acceptance flag is listed too, so it is part of the record and not just of the
        // object in memory.
        LP_JSON_RECORD(MCTrainingModel::Data, mclass_level_id, mclass_level_acronym, level,
                       mclass_level_name_en, mclass_level_name_pt, mclass_level_name_ru, health, free_time,
                       money, study_time, experience, mclass_id, mclass_acronym, lifestyle_id, icon_name,
                       training_begin, training_end, acceleration_count, seconds_passed, training_seconds,
                       is_save_server_element)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(MCTrainingModel, status, data)
};
