// The process-wide education directory: the catalogue of programs and the player's programs.
#pragma once

#include <optional>

#include "core/OrderedDictionary.h"
#include "core/models/ResponseEductionModel.h"
#include "core/models/UserEProgramsModel.h"

class EducationDirectory {
 public:
    static EducationDirectory& Instance() {
        static EducationDirectory instance;
        return instance;
    }

    // The catalogue by eprogram_id.
    OrderedDictionary<int, ResponseEductionModel::Data> EducationData;
    // The player's programs by eprogram_id in the order they were added; none before the first
    // load.
    std::optional<OrderedDictionary<int, UserEProgramsModel::Data>> UserEducationData;

    // Empties the player's programs (the table then exists and is empty); the catalogue stays.
    void ClearUserEducation() { UserEducationData.emplace(); }
};
