/*
 * Joins a company, its business line, a profession and a faculty into one job offer with its pay,
 * its demands and its number of places. The names come in three languages within the row.
 * isEndEducation is worked out on the client, so it stays false until that has happened, and code
 * that filters by it has to run afterwards.
 */
#pragma once
// The vacancy catalogue.

#include <string>
#include <vector>

#include "platform/services/JsonRecord.h"

struct ResponseVacanciesDataModel {
    struct Data {
        int vacancy_id = 0;
        int company_id = 0;
        std::string company_name_ru;
        std::string company_name_en;
        std::string company_name_pt;
        int company_owner_id = 0;
        std::string company_owner_nickname;
        std::string bline_acronym;
        std::string bline_name_en;
        std::string bline_name_ru;
        std::string bline_name_pt;
        std::string bline_icon_name;
        int profession_id = 0;
        std::string profession_acronym;
        std::string profession_name_ru;
        std::string profession_name_en;
        std::string profession_name_pt;
        std::string profession_icon_name;
        // The same id as in ResponseEductionModel, which links a vacancy to the education rows of
        // that faculty.
        int efaculty_id = 0;
        std::string efaculty_name_ru;
        std::string efaculty_name_en;
        std::string efaculty_name_pt;
        // An int here but a float or double in the other catalogues, so a fractional value
        // assigned to it loses its fraction.
        int free_time = 0;
        float health = 0.0f;
        // The vacancy has its own minimum, apart from profession_min_salary below; the record
        // keeps both and the ratio as they come and does not combine them.
        int vacancy_min_salary = 0;
        int salary_ratio = 0;
        int profession_min_salary = 0;
        // Read together with count_employees: 5 positions with 3 employees leave 2 open.
        int number_positions = 0;
        int count_employees = 0;
        int min_experience = 0;
        // Client field: no education needed, or one of its profession finished.
        bool isEndEducation = false;

        LP_JSON_RECORD(ResponseVacanciesDataModel::Data, vacancy_id, company_id, company_name_ru,
                       company_name_en, company_name_pt, company_owner_id, company_owner_nickname,
                       bline_acronym, bline_name_en, bline_name_ru, bline_name_pt, bline_icon_name,
                       profession_id, profession_acronym, profession_name_ru, profession_name_en,
                       profession_name_pt, profession_icon_name, efaculty_id, efaculty_name_ru,
                       efaculty_name_en, efaculty_name_pt, free_time, health, vacancy_min_salary,
                       salary_ratio, profession_min_salary, number_positions, count_employees, min_experience,
                       isEndEducation)
    };

    int status = 0;
    std::vector<Data> data;

    LP_JSON_RECORD(ResponseVacanciesDataModel, status, data)
};
