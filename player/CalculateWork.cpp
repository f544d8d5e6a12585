/*
 * Turns the current job into money, experience, health and free time per minute. For the salary it
 * builds the vacancy's qualification ladder, takes the education stage and the profession's
 * experience, and picks the rung that pays. The selected step is shared through
 * JobQualificationManager: the salary may move it and the experience rate reads it, so salary must
 * come first. Job, vacancy and education rows come from process-wide dictionaries, and a missing
 * job or vacancy yields zero amounts.
 */
#include "player/CalculateWork.h"

#include <algorithm>

#include "platform/services/Log.h"
#include "player/EducationDirectory.h"
#include "player/ExtansionDefaultEFacultyWork.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/VacanciesDictionary.h"

namespace {

const ResponseVacanciesDataModel::Data* LoadedVacancy(int vacancyId) {
    const auto& vacancies = VacanciesDictionary::Instance();
    // Vacancies that are not loaded yet look the same to callers as an unknown id.
    if (!vacancies.IsInitVacancy) return nullptr;
    return vacancies.VacanciesData.Find(vacancyId);
}

// The pay basis of a vacancy: its own minimum salary, else the profession's.
int PayBasis(const ResponseVacanciesDataModel::Data& vacancy) {
    // A vacancy minimum of 0 means none is set: 0 with a profession minimum of 300 gives 300,
    // while 450 with 300 gives 450.
    return vacancy.vacancy_min_salary != 0 ? vacancy.vacancy_min_salary : vacancy.profession_min_salary;
}

}  // namespace

::PlayerActive CalculateWork::CalculateData() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return {};
    ::PlayerActive result;
    result.Health = record->health;
    // Must run before GetExperienceInOneMinute, which reads the step that this call may store;
    // swapped, the experience would use the previous step's rate.
    result.Money = GetIncomeWorkPlayer();
    result.FreeTime = record->free_time;
    result.AddExpVacancy = GetExperienceInOneMinute();
    _playerActive = result;
    return result;
}

double CalculateWork::GetIncomeWorkPlayer() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return 0.0;
    const auto* vacancy = LoadedVacancy(record->vacancy_id);
    if (vacancy == nullptr) return 0.0;

    if (CheckToCalculateFacultyVacancy(record->vacancy_id)) {
        // A flat profession with no pay basis at all falls through to the ladder.
        if (const int flat = PayBasis(*vacancy); flat != 0) return flat;
    }

    const auto ladder = GetDataPrototypeQualification(record->vacancy_id);
    const double experience = GetExpVacancy();
    const int stage = GetEFacultyId();
    // Without a finished program of the vacancy's faculty there is no stage to climb from, so the
    // step goes back to 1 and the profession's minimum is paid.
    if (stage == -1) {
        JobQualificationManager::SetQualificationStepLadder(1);
        return vacancy->profession_min_salary;
    }
    if (!ladder) return 0.0;
    return GetIncomeQualifications(*ladder, stage, experience);
}

double CalculateWork::GetExperienceInOneMinute() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return 0.0;
    const auto* vacancy = LoadedVacancy(record->vacancy_id);
    if (vacancy == nullptr) return 0.0;

    const int selected = JobQualificationManager::GetQualificationStepLadder();
    // The rate stays 1 when no row matches the selected step. A min_experience of 4 at a rate of
    // 1.5 gives 6 per minute, and without a match 4.
    double rate = 1.0;
    for (const auto& [id, qualification] : JobDictionary::Instance().FactoryQualificationsData) {
        if (qualification.step_ladder == selected) {
            rate = qualification.experience_rate;
            break;
        }
    }
    return vacancy->min_experience * rate;
}

std::optional<CalculateWork::Ladder> CalculateWork::GetDataPrototypeQualification(int currentVacancyId) {
    auto& jobs = JobDictionary::Instance();
    if (jobs.CurrentRecord() == nullptr) {
        lp::Log::Error("ERROR VacancyID == 0");
        return std::nullopt;
    }
    const auto* vacancy = LoadedVacancy(currentVacancyId);
    if (vacancy == nullptr) {
        lp::Log::Error("Ошибка в получении вакансии игрока");
        return std::nullopt;
    }

    auto& education = EducationDirectory::Instance();
    const int stage = CheckToAllMaxEducationUserLevel(vacancy->efaculty_id, education.UserEducationData);
    // With no finished program the rungs come from the default ladder instead of the experience
    // table.
    if (stage == -1) return Ladder{ExtansionDefaultEFacultyWork::ChangesStruct(currentVacancyId)};

    Ladder ladder;
    int top = 0;
    // The non-const reference matters: stage and vacancyId are written into the shared table row
    // first and then copied into the ladder, so the shared rows carry the vacancy last asked
    // about.
    for (auto& [id, row] : jobs.FactoryQualificationsExperienceData) {
        if (row.etype_id != stage) continue;
        row.stage = stage;
        row.vacancyId = vacancy->vacancy_id;
        ladder.push_back(row);
        top = std::max(top, row.step_ladder);
    }

    // The highest stage the faculty teaches, used below to keep out rungs that no program of it
    // can reach.
    int maxStage = 0;
    for (const auto& [id, program] : education.EducationData)
        if (program.efaculty_id == vacancy->efaculty_id) maxStage = std::max(maxStage, program.etype_id);

    for (const auto& [id, row] : jobs.FactoryQualificationsExperienceData) {
        // Adds the steps that further education would open. With stage 2 reached, top step 3 and a
        // highest stage of 3, a stage 3 row for step 4 is added, but not one for step 3, nor any
        // row of stage 4.
        if (row.etype_id <= stage || row.step_ladder <= top || row.etype_id > maxStage) continue;
        const bool stepTaken = std::any_of(ladder.begin(), ladder.end(), [&](const auto& rung) {
            return rung.step_ladder == row.step_ladder;
        });
        // Several higher stages may hold the same step; the first in table order is kept, so no
        // step above top appears twice.
        if (!stepTaken) ladder.push_back(row);
    }
    return ladder;
}

double CalculateWork::GetIncomeQualifications(const Ladder& ladder, int eFacultyId, double currentExp) {
    const int selected = JobQualificationManager::GetQualificationStepLadder();
    const FactoryQualificationsExperienceModel::Data* last = nullptr;
    bool stoppedAtSelected = false;
    for (const auto& row : ladder) {
        // Rungs of higher stages are in the ladder but never pay here. Among the rest the last
        // affordable one in ladder order counts, so the rows are expected in rising order.
        if (row.etype_id != eFacultyId || row.experience > currentExp) continue;
        last = &row;
        // A selected step ends the search early. With steps 1, 2 and 3 needing 0, 100 and 300 and
        // an experience of 150, selecting 1 pays step 1, while selecting 0 or 3 ends on step 2.
        if (selected != 0 && row.step_ladder == selected) {
            stoppedAtSelected = true;
            break;
        }
    }
    if (last == nullptr) return 0.0;

    int base = 0;
    if (const auto* record = JobDictionary::Instance().CurrentRecord())
        if (const auto* vacancy = LoadedVacancy(record->vacancy_id)) base = PayBasis(*vacancy);
    // A rate of 1.5 on a base of 1000 pays 1500; without a vacancy the base, and so the salary, is
    // 0.
    const float salary = last->salary_rate * static_cast<float>(base);
    // Stored only when the selected step was not met, so a lower step that was selected is not
    // overwritten by the highest one affordable.
    if (!stoppedAtSelected) JobQualificationManager::SetQualificationStepLadder(last->step_ladder);
    return salary;
}

double CalculateWork::GetExpVacancy() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return 0.0;
    double experience = 0.0;
    // A profession may have several gains, which are added together; those of other professions do
    // not count.
    for (const auto& gain : _saveExpStruct.GetRenderData())
        if (gain.professionId == record->profession_id) experience += gain.experience;
    return experience;
}

int CalculateWork::GetEFacultyId() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    if (record == nullptr) return -1;
    const auto* vacancy = LoadedVacancy(record->vacancy_id);
    if (vacancy == nullptr) return -1;
    // Uses the same stage rule as the ladder, so the stage passed to GetIncomeQualifications
    // matches the rungs built for it.
    return CheckToAllMaxEducationUserLevel(vacancy->efaculty_id,
                                           EducationDirectory::Instance().UserEducationData);
}

int CalculateWork::CheckToAllMaxEducationUserLevel(
    int facultyId, const std::optional<OrderedDictionary<int, UserEProgramsModel::Data>>& userPrograms) {
    int stage = -1;
    if (!userPrograms) return stage;
    // Later matches overwrite earlier ones: finished programs of stage 3 and then stage 2 give 2,
    // so the result depends on table order. Missing program data gives -1, like having finished
    // none.
    for (const auto& [id, program] : *userPrograms)
        if (program.efaculty_id == facultyId && program.is_training_end()) stage = program.etype_id;
    return stage;
}

bool CalculateWork::CheckToCalculateFacultyVacancy(int vacancyId) {
    const auto* vacancy = LoadedVacancy(vacancyId);
    // A vacancy that cannot be found counts as not flat.
    return vacancy != nullptr && (vacancy->profession_id == NoCalculateProfessionOne ||
                                  vacancy->profession_id == NoCalculateProfessionTwo);
}

bool CalculateWork::CheckToNullIdVacancy() {
    const auto* record = JobDictionary::Instance().CurrentRecord();
    // A job record with a vacancy id of 0 counts the same as having no record.
    return record == nullptr || record->vacancy_id == 0;
}
