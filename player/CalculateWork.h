// Economy source: the job's per-minute effects (salary along the qualification ladder, job
// experience, the job's health and time costs); also read by the budget panel and the
// achievements.
#pragma once

#include <optional>
#include <vector>

#include "core/OrderedDictionary.h"
#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/UserEProgramsModel.h"
#include "player/ICalculate.h"
#include "player/SaveExpStruct.h"

class CalculateWork : public ICalculate {
 public:
    static constexpr int NoCalculateProfessionOne = 1;
    static constexpr int NoCalculateProfessionTwo = 2;

    using Ladder = std::vector<FactoryQualificationsExperienceModel::Data>;

    ::PlayerActive CalculateData() override;
    const ::PlayerActive& PlayerActive() const override { return _playerActive; }

    // Salary per minute of the current job; may store a new selected step.
    double GetIncomeWorkPlayer();
    // Job experience per minute at the selected step.
    double GetExperienceInOneMinute();
    // The qualification ladder of a vacancy, or none without a job or vacancy row.
    std::optional<Ladder> GetDataPrototypeQualification(int currentVacancyId);
    // The salary along the ladder for the education stage reached and the experience.
    double GetIncomeQualifications(const Ladder& ladder, int eFacultyId, double currentExp);
    // The experience of the current job's profession.
    double GetExpVacancy();
    // The education stage that counts for the current job, -1 when none.
    int GetEFacultyId();
    // The stage of the finished program of the faculty that comes last in table order, -1 when
    // none.
    int CheckToAllMaxEducationUserLevel(
        int facultyId, const std::optional<OrderedDictionary<int, UserEProgramsModel::Data>>& userPrograms);
    // Whether the vacancy's profession pays its flat minimum salary.
    static bool CheckToCalculateFacultyVacancy(int vacancyId);
    // Whether the player has no current vacancy.
    bool CheckToNullIdVacancy();

 private:
    ::PlayerActive _playerActive;
    SaveExpStruct _saveExpStruct;
};
