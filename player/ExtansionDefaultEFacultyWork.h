// The default one-row qualification ladder of a job whose faculty the player has not studied.
#pragma once

#include "core/models/FactoryQualificationsExperienceModel.h"

class ExtansionDefaultEFacultyWork {
 public:
    static constexpr const char* WORKER_FQUALIFICATION_ACTONYM = "Worker";
    static constexpr const char* TEST_WORKER_FQUALIFICATION_ACTONYM = "TestWork";

    static FactoryQualificationsExperienceModel::Data ChangesStruct(int vacancyId) {
        FactoryQualificationsExperienceModel::Data row;
        row.fqualification_acronym = WORKER_FQUALIFICATION_ACTONYM;
        row.salary_rate = 1.0f;
        row.stage = -1;
        row.step_ladder = 1;
        row.vacancyId = vacancyId;
        return row;
    }
};
