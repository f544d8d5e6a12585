/*
 * Carries a status and a list of rows, each pairing a ladder step with the experience, salary rate
 * and etype that go with it. The rows have their own macro list and the answer around them has a
 * second one.
 */
#pragma once
// The experience each step of a qualification ladder needs.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct FactoryQualificationsExperienceModel {
    struct Data {
        int fqexperience_id = 0;
        int experience = 0;
        int fqualification_id = 0;
        std::string fqualification_acronym;
        std::string fqualification_name_ru;
        std::string fqualification_name_en;
        std::string fqualification_name_pt;
        // A second etype reference beside etype_id below; the etype names in this row carry the
        // prefix of that other one.
        int fqualification_min_etype_id = 0;
        int step_ladder = 0;
        float salary_rate = 0.0f;
        int etype_id = 0;
        std::string etype_name_ru;
        std::string etype_name_en;
        std::string etype_name_pt;
        int stage = 0;
        // Client field: the vacancy the job calculator matched this row with.
        int vacancyId = 0;

        // The macro sees just the members named here, so a new field has to be added to this list
        // as well as declared above.
        LP_JSON_RECORD(FactoryQualificationsExperienceModel::Data, fqexperience_id, experience,
                       fqualification_id, fqualification_acronym, fqualification_name_ru,
                       fqualification_name_en, fqualification_name_pt, fqualification_min_etype_id,
                       step_ladder, salary_rate, etype_id, etype_name_ru, etype_name_en, etype_name_pt, stage,
                       vacancyId)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(FactoryQualificationsExperienceModel, status, data)
};
