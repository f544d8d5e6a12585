#pragma once
// The education programs the player took.

#include <string>
#include <vector>

#include "core/IArrayTimeElement.h"
#include "platform/services/JsonRecord.h"

struct UserEProgramsModel {
    struct Data : public IArrayTimeElement {
        std::string uid;
        int eprogram_id = 0;
        int acceleration_count = 0;
        int efaculty_id = 0;
        std::string efaculty_name_en;
        std::string efaculty_name_ru;
        std::string efaculty_name_pt;
        std::string profession_name_ru;
        std::string profession_name_en;
        std::string profession_name_pt;
        std::string profession_icon_name;
        int etype_id = 0;
        int stage = 0;
        std::string etype_icon_name;
        int study_time = 0;
        int free_time = 0;
        int money = 0;
        int health = 0;
        int iq = 0;
        int opens_character_level_id = 0;
        std::string training_end;
        int seconds_passed = 0;
        int training_seconds = 0;
        // Client field: in a pending-report queue, the server has accepted the report.
        bool is_save_server_element = false;

        // "training_end" is present and not blank.
        bool is_training_end() const;
        // Stamps "training_end" with the device's local time as a date-time text.
        void EndTraining();
        int IdElement() const override { return eprogram_id; }
        // The seconds left.
        double EndTime() const override { return static_cast<double>(training_seconds); }

        LP_JSON_RECORD(UserEProgramsModel::Data, uid, eprogram_id, acceleration_count, efaculty_id,
                       efaculty_name_en, efaculty_name_ru, efaculty_name_pt, profession_name_ru,
                       profession_name_en, profession_name_pt, profession_icon_name, etype_id, stage,
                       etype_icon_name, study_time, free_time, money, health, iq, opens_character_level_id,
                       training_end, seconds_passed, training_seconds, is_save_server_element)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(UserEProgramsModel, status, data)
};
