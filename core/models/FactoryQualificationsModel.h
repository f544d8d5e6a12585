/*
 * Places a ladder step beside its salary rate, experience rate and etype, one row per entry. A
 * fresh record has status 0 and no rows.
 */
#pragma once
// The qualification ladders of the professions.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct FactoryQualificationsModel {
    struct Data {
        int fqualification_id = 0;
        std::string fqualification_acronym;
        std::string fqualification_name_ru;
        std::string fqualification_name_en;
        std::string fqualification_name_pt;
        float salary_rate = 0.0f;
        int step_ladder = 0;
        int etype_id = 0;
        std::string etype_name_ru;
        std::string etype_name_en;
        std::string etype_name_pt;
        // The experience rows call their field stage instead, so code that reads one row type by
        // member name does not fit the other.
        int etype_stage = 0;
        // A double, while salary_rate is a float; an expression that mixes the two is computed in
        // double.
        double experience_rate = 0.0;

        LP_JSON_RECORD(FactoryQualificationsModel::Data, fqualification_id, fqualification_acronym,
                       fqualification_name_ru, fqualification_name_en, fqualification_name_pt, salary_rate,
                       step_ladder, etype_id, etype_name_ru, etype_name_en, etype_name_pt, etype_stage,
                       experience_rate)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(FactoryQualificationsModel, status, data)
};
