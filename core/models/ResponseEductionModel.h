/*
 * Joins a faculty, a profession and an etype into one education offer, with what it takes in study
 * time, free time, money and health. The names of all three come in three languages within the
 * row, so it can be shown by itself.
 */
#pragma once
// The education catalogue.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ResponseEductionModel {
    struct Data {
        int eprogram_id = 0;
        int efaculty_id = 0;
        // The row has no profession_id. What it shares with ResponseVacanciesDataModel is this
        // acronym and efaculty_id, so those are the fields to match the two by.
        std::string profession_acronym;
        std::string efaculty_acronym;
        std::string efaculty_name_ru;
        std::string efaculty_name_en;
        std::string efaculty_name_pt;
        std::string profession_name_ru;
        std::string profession_name_en;
        std::string profession_name_pt;
        int etype_id = 0;
        std::string etype_name_ru;
        std::string etype_name_en;
        std::string etype_name_pt;
        int etype_stage = 0;
        // A whole number here, while the master-class models keep study_time as a float.
        int study_time = 0;
        double free_time = 0.0;
        double money = 0.0;
        double health = 0.0;
        // One of three icons in the row; the profession and the etype have their own below.
        std::string icon_name;
        std::string profession_icon_name;
        int opens_character_level_id = 0;
        std::string etype_icon_name;
        double iq = 0.0;

        LP_JSON_RECORD(ResponseEductionModel::Data, eprogram_id, efaculty_id, profession_acronym,
                       efaculty_acronym, efaculty_name_ru, efaculty_name_en, efaculty_name_pt,
                       profession_name_ru, profession_name_en, profession_name_pt, etype_id, etype_name_ru,
                       etype_name_en, etype_name_pt, etype_stage, study_time, free_time, money, health,
                       icon_name, profession_icon_name, opens_character_level_id, etype_icon_name, iq)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ResponseEductionModel, status, data)
};
