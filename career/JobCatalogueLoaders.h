// The loaders of the job catalogues, each on the home scene: the qualifications, the
// qualification-experience ladder and the vacancies. Each takes the server's rows (and writes them
// to its cache file), else its cache file, else its built-in copy.
#pragma once

#include <vector>

#include "core/models/FactoryQualificationsExperienceModel.h"
#include "core/models/FactoryQualificationsModel.h"
#include "core/models/ResponseVacanciesDataModel.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"

class JPLoadFactoryQualifications : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> LoadFactoryQualificationsData();
    // The cache file or the built-in copy.
    static void LoadMockFactoryQualificationsData();
    // Replaces the table with the rows in order; no rows or a repeated key throws and leaves the
    // table as it was.
    static void Fill(const std::vector<FactoryQualificationsModel::Data>& rows);
};

class JPLoadFactoryQualificationsExperience : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> LoadFactoryQualificationsExperienceData();
    static void LoadMockFactoryQualificationsExperienceData();
    static void Fill(const std::vector<FactoryQualificationsExperienceModel::Data>& rows);
};

class VPLoadVacancies : public lp::Component {
 public:
    void Start() override;
    static lp::Task<void> LoadVacancies();
    static void LoadMockVacancies();
    // Replaces the table and raises VacanciesDictionary::IsInitVacancy; no rows or a repeated
    // vacancy_id throws and leaves the table (and the mark) as they were.
    static void Fill(const std::vector<ResponseVacanciesDataModel::Data>& rows);
};
