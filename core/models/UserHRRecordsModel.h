/*
 * Holds the rows of employment records together with the status of the answer. Each row is flat:
 * the person, the profession, the employer and the qualification sit side by side as plain fields,
 * with no nested records. The JSON list at the end of the row decides which fields are read and
 * written, so a field declared but not listed there keeps its default.
 */
#pragma once
// The player's employment records.

#include <optional>
#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct UserHRRecordsModel {
    struct Data {
        // fqualification_id, step_ladder and from_last_wage_payment_seconds are never mapped: nothing
        // reads them, and the JSON reader and writer leave them out.
        int hr_record_id = 0;
        int employee_id = 0;
        // Held as plain text, like the other dates of the row; nothing here parses it or checks
        // its form, and an empty string is the default.
        std::string employment_date;
        int user_id = 0;
        std::string uid;
        std::string nickname;
        int user_money = 0;
        float user_health = 0.0f;
        int vacancy_id = 0;
        int profession_id = 0;
        std::string profession_acronym;
        std::string profession_name_ru;
        std::string profession_name_en;
        std::string profession_name_pt;
        int efaculty_id = 0;
        std::string profession_icon_name;
        std::string company_id;
        std::string company_name_ru;
        std::string company_name_en;
        std::string company_name_pt;
        // Comes in English and Russian only, while the profession, company and qualification names
        // also have a Portuguese field.
        std::string bline_name_en;
        std::string bline_name_ru;
        std::string bline_icon_name;
        std::optional<int> fqualification_id;
        std::optional<int> step_ladder;
        int free_time = 0;
        float health = 0.0f;
        std::string fqualification_name_ru;
        std::string fqualification_name_en;
        std::string fqualification_name_pt;
        std::string fqualification_start_datetime;
        std::string fqualification_end_datetime;
        int hr_record_salary = 0;
        std::string last_wage_payment_datetime;
        std::optional<int> from_last_wage_payment_seconds;

        LP_JSON_RECORD(UserHRRecordsModel::Data, hr_record_id, employee_id, employment_date, user_id, uid,
                       nickname, user_money, user_health, vacancy_id, profession_id, profession_acronym,
                       profession_name_ru, profession_name_en, profession_name_pt, efaculty_id,
                       profession_icon_name, company_id, company_name_ru, company_name_en, company_name_pt,
                       bline_name_en, bline_name_ru, bline_icon_name, free_time, health,
                       fqualification_name_ru, fqualification_name_en, fqualification_name_pt,
                       fqualification_start_datetime, fqualification_end_datetime, hr_record_salary,
                       last_wage_payment_datetime)
    };

    // Starts at 0, so a default-built model has status 0 and no rows.
    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(UserHRRecordsModel, status, data)
};
