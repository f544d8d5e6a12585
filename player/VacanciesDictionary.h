// The process-wide vacancy table.
#pragma once

#include "core/OrderedDictionary.h"
#include "core/models/ResponseVacanciesDataModel.h"

class VacanciesDictionary {
 public:
    static VacanciesDictionary& Instance() {
        static VacanciesDictionary instance;
        return instance;
    }

    // Vacancies by vacancy_id, in insertion order.
    OrderedDictionary<int, ResponseVacanciesDataModel::Data> VacanciesData;
    // Raised once the table is loaded (server, cache file or built-in copy).
    bool IsInitVacancy = false;
};
