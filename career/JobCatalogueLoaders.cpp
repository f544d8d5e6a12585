/*
 * Fills the qualification, experience and vacancy tables of the shared dictionaries from catalogue
 * rows. Each loader's Start spawns a task that passes a server request and its Fill to
 * CatalogueCache::Load, while the LoadMock methods feed the same Fill from the cache file. Fill
 * builds a complete new table through TableOf before assigning it, so rejected rows leave the
 * previous table in place.
 */
#include "career/JobCatalogueLoaders.h"

#include <stdexcept>
#include <string>

#include "core/CatalogueCache.h"
#include "core/HttpClient.h"
#include "core/JsonSerializationOption.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/JobDictionary.h"
#include "player/VacanciesDictionary.h"

namespace {

// A new table of the rows under their keys, in order; a repeated key throws.
template <class Row, class Key>
OrderedDictionary<int, Row> TableOf(const std::vector<Row>& rows, Key key, const char* what) {
    // An empty catalogue counts as a failure, so it cannot wipe a table that is already loaded.
    if (rows.empty()) throw std::runtime_error(std::string("no ") + what);
    OrderedDictionary<int, Row> table;
    for (const Row& row : rows) {
        const int id = key(row);
        // Rows with keys 4, 7, 4 throw at the third one. The table is still local then, so nothing
        // half filled gets out.
        if (table.Contains(id))
            throw std::runtime_error(std::string(what) + " " + std::to_string(id) + " twice");
        table.Set(id, row);
    }
    return table;
}

HttpClient JsonClient() { return HttpClient(std::make_shared<JsonSerializationOption>()); }

}  // namespace

// Start returns before the table is filled; readers must cope with an empty or earlier table until
// then.
void JPLoadFactoryQualifications::Start() { lp::Spawn(LoadFactoryQualificationsData()); }

lp::Task<void> JPLoadFactoryQualifications::LoadFactoryQualificationsData() {
    co_await CatalogueCache::Load(CacheFiles::FactoryQualifications,
                                  JsonClient().GetFactoryQualificationsAsync(), Fill);
}

void JPLoadFactoryQualifications::LoadMockFactoryQualificationsData() {
    // Reading the file and building the table can both throw; either way the error is logged and
    // the current table stays.
    try {
        Fill(CatalogueCache::Read<FactoryQualificationsModel::Data>(CacheFiles::FactoryQualifications));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("JPLoadFactoryQualifications: ") + error.what());
    }
}

void JPLoadFactoryQualifications::Fill(const std::vector<FactoryQualificationsModel::Data>& rows) {
    // The assignment replaces the whole table, so pointers to its earlier rows must not be kept
    // across a load.
    JobDictionary::Instance().FactoryQualificationsData = TableOf(
        rows, [](const auto& row) { return row.fqualification_id; }, "fqualification_id");
}

void JPLoadFactoryQualificationsExperience::Start() { lp::Spawn(LoadFactoryQualificationsExperienceData()); }

lp::Task<void> JPLoadFactoryQualificationsExperience::LoadFactoryQualificationsExperienceData() {
    co_await CatalogueCache::Load(CacheFiles::FactoryQualificationsExperience,
                                  JsonClient().GetFactoryQualificationsExperienceAsync(), Fill);
}

void JPLoadFactoryQualificationsExperience::LoadMockFactoryQualificationsExperienceData() {
    try {
        Fill(CatalogueCache::Read<FactoryQualificationsExperienceModel::Data>(
            CacheFiles::FactoryQualificationsExperience));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("JPLoadFactoryQualificationsExperience: ") + error.what());
    }
}

void JPLoadFactoryQualificationsExperience::Fill(
    const std::vector<FactoryQualificationsExperienceModel::Data>& rows) {
    // Keyed by the experience row's own id, not by the qualification, so finding the rows of one
    // qualification takes a walk through the table.
    JobDictionary::Instance().FactoryQualificationsExperienceData = TableOf(
        rows, [](const auto& row) { return row.fqexperience_id; }, "fqexperience_id");
}

void VPLoadVacancies::Start() { lp::Spawn(LoadVacancies()); }

lp::Task<void> VPLoadVacancies::LoadVacancies() {
    // The table loaded before stays valid while the new one comes, so the pay rule keeps
    // reading it.
    auto& vacancies = VacanciesDictionary::Instance();
    // On a first load the table is empty and the mark becomes false; on a reload it stays true,
    // and readers carry on with the old rows.
    vacancies.IsInitVacancy = !vacancies.VacanciesData.Empty();
    co_await CatalogueCache::Load(CacheFiles::Vacancies, JsonClient().GetVacanciesAsync(), Fill);
}

void VPLoadVacancies::LoadMockVacancies() {
    try {
        Fill(CatalogueCache::Read<ResponseVacanciesDataModel::Data>(CacheFiles::Vacancies));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("VPLoadVacancies: ") + error.what());
    }
}

void VPLoadVacancies::Fill(const std::vector<ResponseVacanciesDataModel::Data>& rows) {
    auto& vacancies = VacanciesDictionary::Instance();
    vacancies.VacanciesData = TableOf(
        rows, [](const auto& row) { return row.vacancy_id; }, "vacancy_id");
    // Raised only after the new table is in place. If TableOf throws, this line is not reached and
    // the mark keeps its earlier value.
    vacancies.IsInitVacancy = true;
}
