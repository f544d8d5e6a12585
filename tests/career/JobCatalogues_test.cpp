// The job catalogues and the stored employment: the loaders' fall-back order, the professions'
// order on the vacancies panel, and the start-up load of the stored record.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "career/JPLoadUserHRRecords.h"
#include "career/JobCatalogueLoaders.h"
#include "career/VPRenderProfessionBlock.h"
#include "core/CatalogueCache.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Assets.h"
#include "platform/services/MemoryFiles.h"
#include "platform/time/Spawn.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/Player.h"
#include "player/SaveWorkStruct.h"
#include "player/VacanciesDictionary.h"
#include "tests/core/KitWorld.h"

namespace {

// The acronym doubles as the icon name, so a test can tell by the icon which row was found. The
// profession id is ten times the vacancy id, so vacancy 3 belongs to profession 30. Faculty 0
// makes a vacancy that needs no education.
ResponseVacanciesDataModel::Data Vacancy(int id, const std::string& profession, int faculty = 0) {
    ResponseVacanciesDataModel::Data row;
    row.vacancy_id = id;
    row.profession_acronym = profession;
    row.profession_icon_name = profession;
    row.profession_id = id * 10;
    row.efaculty_id = faculty;
    return row;
}

// Writes the rows in the order given, unsorted and with repeats kept: {2, 1} gives the row of
// vacancy 2 before that of vacancy 1, and {4, 4} gives the same key twice. The loader cases depend
// on both. An empty list gives [].
std::string VacancyRows(const std::vector<int>& ids) {
    std::string rows;
    for (int id : ids) {
        if (!rows.empty()) rows += ",";
        rows += R"({"vacancy_id":)" + std::to_string(id) + R"(,"profession_acronym":"p)" +
                std::to_string(id) + R"("})";
    }
    return "[" + rows + "]";
}

// Gives each test a fresh in-memory file store and the real assets directory, so the cache files
// start out absent while the built-in copies are the ones the game ships with.
class JobCatalogues : public ::testing::Test {
 protected:
    JobCatalogues() {
        files = std::make_shared<lp::MemoryFiles>();
        // Members are built before this body runs, so the world already stands when the store is
        // installed. The fixture keeps a share of it, so a test reads and writes the same files as
        // the loaders.
        lp::Services::SetFiles(files);
        lp::Assets::SetRoot(LIFEPATH_ASSETS_DIR);
    }
    std::string CacheText() const {
        return files->Read(files->DataPath() + CacheFiles::Vacancies.path).value_or("<none>");
    }
    // Lists the ids in the table's own order, so comparing them also checks that the rows stay as
    // the server sent them, such as {2, 1}.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, row] : VacanciesDictionary::Instance().VacanciesData) ids.push_back(id);
        return ids;
    }

    kit::KitWorld world;
    std::shared_ptr<lp::MemoryFiles> files;
};

TEST_F(JobCatalogues, TheVacancyLoaderTakesTheServerThenTheCacheFileThenTheBuiltInCopy) {
    const std::string cached = R"({"Items":[{"vacancy_id":9,"profession_acronym":"cached"}]})";
    struct Case {
        const char* name;
        std::string answer;  // "" = no answer
        bool cacheFile;
        std::vector<int> ids;  // empty: the built-in copy's
        // True when the load must leave something other than the cached text in the cache file.
        bool cacheRewritten;
    };
    // An answer is taken whole or not at all. Two rows with vacancy_id 4 spoil the entire answer,
    // so the cached vacancy 9 is loaded and the cache file stays as it was, just as after a
    // refusal or an answer without rows.
    const Case cases[] = {
        {"good answer", R"({"status":1,"data":)" + VacancyRows({2, 1}) + "}", true, {2, 1}, true},
        {"status 1, no rows", R"({"status":1,"data":[]})", true, {9}, false},
        {"a key twice", R"({"status":1,"data":)" + VacancyRows({4, 4}) + "}", true, {9}, false},
        {"refused", R"({"status":-1,"data":[]})", true, {9}, false},
        {"no answer, cache file", "", true, {9}, false},
        {"no answer, no cache file", "", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have rewritten the file, so each case starts by deleting it and puts
        // the cached text back if it wants one.
        files->Delete(files->DataPath() + CacheFiles::Vacancies.path);
        if (c.cacheFile) files->WriteAtomic(files->DataPath() + CacheFiles::Vacancies.path, cached);
        if (c.answer.empty()) {
            world.http->FailOnce("getVacancies", lp::HttpResult::ConnectionError);
        } else {
            world.http->AnswerOnce("getVacancies", c.answer);
        }
        // The flag is cleared so that finding it set afterwards shows that this case's load
        // finished, whichever of the three sources it used.
        VacanciesDictionary::Instance().IsInitVacancy = false;
        lp::Spawn(VPLoadVacancies::LoadVacancies());
        world.Run(0.1);
        EXPECT_TRUE(VacanciesDictionary::Instance().IsInitVacancy);
        if (c.ids.empty()) {
            EXPECT_EQ(VacanciesDictionary::Instance().VacanciesData.Count(), 22u);
        } else {
            EXPECT_EQ(Ids(), c.ids);
        }
        // With a cache file, the text must change exactly when the answer was good: "refused"
        // compares false with false. Without one, the text differs from the cached copy whether or
        // not a new file was written, so the right side is true as well.
        EXPECT_EQ(CacheText() != cached, c.cacheRewritten || !c.cacheFile);
    }
}

TEST_F(JobCatalogues, AReloadKeepsTheTableUsableUntilTheNewOneComes) {
    VPLoadVacancies::Fill({Vacancy(1, "a")});
    // The request stays open until it is released, which lets the test look at the table in the
    // middle of a reload.
    world.http->Hold("getVacancies");
    world.http->Answer("getVacancies", R"({"status":1,"data":)" + VacancyRows({5}) + "}");
    lp::Spawn(VPLoadVacancies::LoadVacancies());
    world.Run(0.1);
    EXPECT_TRUE(VacanciesDictionary::Instance().IsInitVacancy) << "the old table still pays";
    EXPECT_EQ(Ids(), std::vector<int>{1});
    world.http->ReleaseHeld("getVacancies");
    world.Run(0.1);
    EXPECT_EQ(Ids(), std::vector<int>{5});
    // Filling with no rows throws and must do so before the table is touched, since vacancy 5 has
    // to be there afterwards.
    EXPECT_THROW(VPLoadVacancies::Fill({}), std::exception);
    EXPECT_EQ(Ids(), std::vector<int>{5});
}

// The file store starts empty, so once both requests fail there is no cache file to fall back on
// and the built-in copies are all that is left.
TEST_F(JobCatalogues, TheQualificationTablesLoadOfflineFromTheirBuiltInCopies) {
    world.http->Fail("getFactoryQualifications");
    world.http->Fail("getFactoryQualificationsExperience");
    lp::Spawn(JPLoadFactoryQualifications::LoadFactoryQualificationsData());
    lp::Spawn(JPLoadFactoryQualificationsExperience::LoadFactoryQualificationsExperienceData());
    world.Run(0.1);
    auto& jobs = JobDictionary::Instance();
    ASSERT_EQ(jobs.FactoryQualificationsData.Count(), 7u);
    ASSERT_EQ(jobs.FactoryQualificationsExperienceData.Count(), 15u);
    // Each stage's first rung opens at experience 0.
    for (const auto& [id, row] : jobs.FactoryQualificationsExperienceData)
        if (row.step_ladder == 1) {
            EXPECT_EQ(row.experience, 0) << id;
        }
    // The starting values lie outside the expected range of 1 to 2, so the first row within it
    // replaces both. The row counts asserted above rule out an empty table passing here.
    float lowest = 10, highest = 0;
    for (const auto& [id, row] : jobs.FactoryQualificationsData) {
        lowest = std::min(lowest, row.salary_rate);
        highest = std::max(highest, row.salary_rate);
    }
    EXPECT_FLOAT_EQ(lowest, 1.0f);
    EXPECT_FLOAT_EQ(highest, 2.0f);
}

TEST_F(JobCatalogues, ProfessionsAreRunsOfVacanciesWithTheOpenOnesFirst) {
    // A A B A: the runs are A, B, A; an open A is listed for both of its runs.
    VPLoadVacancies::Fill({Vacancy(1, "a"), Vacancy(2, "a"), Vacancy(3, "b", 4), Vacancy(4, "a")});
    // Asks for the order anew at each call, so the second use sees the education finished in
    // between.
    auto acronyms = [] {
        std::vector<std::string> out;
        for (const auto& row : VPRenderProfessionBlock::ProfessionOrder())
            out.push_back(row.profession_acronym);
        return out;
    };
    // Vacancies 1 and 2 form one run, 3 the next and 4 the last, which makes three entries.
    // Vacancy 3 wants faculty 4 and nothing is finished yet, so b drops behind both runs of a.
    EXPECT_EQ(acronyms(), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_FALSE(VacanciesDictionary::Instance().VacanciesData.At(3).isEndEducation);

    // B opens once a program of its profession is finished.
    ResponseEductionModel::Data program;
    // The program ties faculty 4 to profession b. The player's own record below holds the program
    // and the faculty but no profession, so this catalogue row has to be there for the two to be
    // matched.
    program.eprogram_id = 40;
    program.efaculty_id = 4;
    program.profession_acronym = "b";
    EducationDirectory::Instance().EducationData.Set(40, program);
    UserEProgramsModel::Data done;
    done.eprogram_id = 40;
    done.efaculty_id = 4;
    done.training_end = "2026-01-01 10:00:00";
    // The player's education is an optional value and must be created before anything is set
    // through it.
    EducationDirectory::Instance().UserEducationData.emplace();
    EducationDirectory::Instance().UserEducationData->Set(40, done);
    // With b open no run is locked, so the entries return to the plain order of the vacancies.
    EXPECT_EQ(acronyms(), (std::vector<std::string>{"a", "b", "a"}));
    // The directory is a singleton, so the program made up for this test is taken out again.
    EducationDirectory::Instance().EducationData.Remove(40);

    // The lookup goes by profession id, not by vacancy id: 30 is the profession of vacancy 3. An
    // unknown id gives an empty string.
    EXPECT_EQ(VacanciesDictionary::Instance().GetIconCurrentVacancyId(30), "b");
    EXPECT_EQ(VacanciesDictionary::Instance().GetIconCurrentVacancyId(99), "");
}

TEST_F(JobCatalogues, TheStoredRecordLoadsAtStartAndABrokenOneLeavesNoJob) {
    UserHRRecordsModel::Data record;
    record.vacancy_id = 12;
    record.profession_id = 5;
    record.profession_acronym = "profession_accountant";
    record.company_name_en = "Balance";
    record.free_time = -8;
    record.health = -0.25f;
    const std::string good = JsonHelper::ToJson(std::vector<UserHRRecordsModel::Data>{record});
    // The first five are an empty text, an object without rows, an empty list, text that is not
    // JSON and an object with the wrong key. Just the last one holds a record.
    const std::string cases[] = {"", "{}", R"({"Items":[]})", "not json", R"({"Other":1})", good};
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        // The job, the chosen vacancy and the loaded flag are put back before each case, so
        // nothing left by the case before can pass for a result of this one.
        JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
        Player::Instance().TMPVacancyId = 0;
        PlayerPrefsSafe::SetString(SaveWorkStruct::USER_HR_RECORDS, stored);
        JPLoadUserHRRecords::isLoadUserData = false;
        lp::GameObject::Create("Loader")->AddComponent<JPLoadUserHRRecords>();
        world.Frame();
        // The flag is set for broken texts too: it tells that loading is over, not that a job was
        // found.
        EXPECT_TRUE(JPLoadUserHRRecords::isLoadUserData);
        const auto* loaded = JobDictionary::Instance().CurrentRecord();
        EXPECT_EQ(loaded != nullptr, stored == good);
        if (loaded == nullptr) continue;
        // The vacancy id is also copied to the player. The negative hours and health show that
        // signs and fractions survive the trip through the stored text.
        EXPECT_EQ(Player::Instance().TMPVacancyId, 12);
        EXPECT_EQ(loaded->profession_id, 5);
        EXPECT_EQ(loaded->company_name_en, "Balance");
        EXPECT_EQ(loaded->free_time, -8);
        EXPECT_FLOAT_EQ(loaded->health, -0.25f);
    }
}

}  // namespace

namespace {

// Takes both a bare value and one wrapped in "Items". A missing file leaves an empty text, on
// which the parser throws, so the test fails rather than passing over no rows.
nlohmann::json Items(const std::string& relative) {
    std::ifstream in(std::string(LIFEPATH_ASSETS_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str());
    return data.is_object() && data.contains("Items") ? data["Items"] : data;
}

TEST(JobData, TheBuiltInVacanciesFitTheProfessionsTheEducationAndTheStrings) {
    // Indexed by profession id. The ids start at 1, so the empty first entry keeps the places in
    // step.
    const char* const professions[] = {"",
                                       "profession_cleaner",
                                       "profession_janitor",
                                       "profession_pastry_technologist",
                                       "profession_electrician",
                                       "profession_accountant",
                                       "profession_turner",
                                       "profession_lawyer",
                                       "profession_economist",
                                       "profession_programmer"};
    const nlohmann::json vacancies = Items("data/Vacancies.json");
    const nlohmann::json education = Items("data/Education.json");
    const nlohmann::json strings = Items("strings/JobPanel.json");
    std::set<int> finished;  // professions whose run of vacancies has ended
    int previous = 0, janitors = 0;
    std::set<int> companies;
    for (const auto& vacancy : vacancies) {
        const int id = vacancy["profession_id"];
        SCOPED_TRACE(vacancy["vacancy_id"].get<int>());
        // Must stay an assertion that stops the test, because the id is used as an index into the
        // array right after it.
        ASSERT_TRUE(id >= 1 && id <= 9);
        EXPECT_EQ(vacancy["profession_acronym"], professions[id]);
        EXPECT_EQ(vacancy["profession_icon_name"], professions[id]);
        // Professions 1 and 2 need no faculty, and the others follow two behind: profession 3 has
        // faculty 1, profession 5 faculty 3 and profession 9 faculty 7.
        EXPECT_EQ(vacancy["efaculty_id"].get<int>(), id <= 2 ? 0 : id - 2);
        // A change of id closes the run before it. For ids 1, 2, 1 the second row puts 1 among the
        // finished, so the third row fails. The 0 added by the first row does no harm, as no
        // profession has that id.
        if (id != previous) {
            EXPECT_FALSE(finished.contains(id)) << "a profession's vacancies stand together";
            finished.insert(previous);
            previous = id;
        }
        janitors += id == 2;
        companies.insert(vacancy["company_id"].get<int>());
        if (id > 2) {
            const bool taught = std::any_of(education.begin(), education.end(), [&](const auto& program) {
                return program["efaculty_id"] == vacancy["efaculty_id"] &&
                       program["profession_acronym"] == vacancy["profession_acronym"];
            });
            EXPECT_TRUE(taught) << "its faculty teaches the profession";
            // The vacancies and the education screens name the profession alike.
            for (const auto& program : education) {
                // Every program of the profession is compared, not just the one found above, and
                // in all three languages.
                if (program["profession_acronym"] != vacancy["profession_acronym"]) continue;
                for (const char* field : {"profession_name_ru", "profession_name_en", "profession_name_pt"}) {
                    EXPECT_EQ(program[field], vacancy[field]) << field;
                }
            }
        }
        EXPECT_TRUE(strings.contains(vacancy["profession_acronym"].get<std::string>()));
        EXPECT_TRUE(strings.contains(vacancy["bline_acronym"].get<std::string>()));
    }
    EXPECT_GE(janitors, 2) << "the tutorial's copy shows two janitor vacancies";
    EXPECT_EQ(companies.size(), 12u);
    // The worker rung is checked by its own name, the other rungs by the acronyms in their table.
    EXPECT_TRUE(strings.contains("Worker"));
    for (const auto& rung : Items("data/FactoryQualificationsExperience.json"))
        EXPECT_TRUE(strings.contains(rung["fqualification_acronym"].get<std::string>()));
}

}  // namespace
