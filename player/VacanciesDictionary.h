// The process-wide vacancy table.
#pragma once

#include <string>

#include "core/OrderedDictionary.h"
#include "core/models/ResponseVacanciesDataModel.h"

class VacanciesDictionary {
 public:
    static VacanciesDictionary& Instance() {
        static VacanciesDictionary instance;
        return instance;
    }

    // Vacancies by vacancy_id, in the order of the loaded array.
    OrderedDictionary<int, ResponseVacanciesDataModel::Data> VacanciesData;
    // True once a table is in place (server, cache file or built-in copy); a new load keeps it
    // true while the old table stands.
    bool IsInitVacancy = false;

    // The profession_icon_name of the first vacancy of the profession; "" when none.
    std::string GetIconCurrentVacancyId(int professionId) const {
        for (const auto& [id, vacancy] : VacanciesData)
            if (vacancy.profession_id == professionId) return vacancy.profession_icon_name;
        return "";
    }
};
