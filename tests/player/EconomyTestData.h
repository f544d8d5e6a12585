// Shared set-up of the economy tests: a fresh process's tables, store and assets, and rows with
// only the fields the economy reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameComposition.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/scene/Engine.h"
#include "platform/services/IPrefsStore.h"
#include "platform/services/MemoryPrefsStore.h"
#include "platform/services/Services.h"
#include "player/EducationDirectory.h"
#include "player/JobDictionary.h"
#include "player/LevelDirectory.h"
#include "player/LifeStylesDictionary.h"
#include "player/MClassCharacterIdDirectory.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"
#include "player/PropertyDirectory.h"
#include "player/VacanciesDictionary.h"
#include "tests/support/ProcessState.h"

namespace economy_test {

// Puts the shared assets back to a new player's values. The level restarts at 1 and not 0, because
// the tests' level tables begin there.
inline void ResetAssets() {
    auto& a = PlayerAssetManagement::Instance();
    a.EndWaitForServerRecord();
    a.PlayerMoney = 0;
    a.PlayerDiamonds = 0;
    a.PlayerHealth = 0;
    a.PlayerFreeTime = 0;
    a.PlayerIqAttempts = 0;
    a.PlayerExperience = 0;
    a.PlayerLevel = 1;
    a.TotalMoneyValue = 0;
    a.TotalLiveValue = 0;
    a.nextTasksRefreshing.clear();
    a.iqAttemptsRestore.clear();
    a.IsChangesExpModel = false;
    a.IsGetDataInFile = false;
    a.IsInitPlayerData = false;
    a.playerIQ = 0;
    // The client-side data is only replaced through a save: close the save gate meanwhile.
    const int entry = PlayerPrefsSafe::GetInt("EntryAccount");
    const int login = PlayerPrefsSafe::GetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT);
    PlayerPrefsSafe::SetInt("EntryAccount", 0);
    PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT, 0);
    a.ClientsideDataObject({});
    // Restores both gate values after the replacement, so a caller finds the gate as it was.
    PlayerPrefsSafe::SetInt("EntryAccount", entry);
    PlayerPrefsSafe::SetInt(PlayerConst::PLAYER_LOGIN_ACCOUNT, login);
}

// Builds the row without storing it, so the same row can go into the user's table or into a
// candidate set. The training is always begun; tests vary whether it is finished and whether it is
// in use.
inline SkillTraningModel::Data Training(int lifestyleId, float money, float health, float freeTime,
                                        bool finished, int active) {
    SkillTraningModel::Data t;
    t.lifestyle_id = lifestyleId;
    t.money = money;
    t.health = health;
    t.free_time = freeTime;
    t.active = active;
    t.training_begin = "+";
    t.training_end = finished ? "+" : "";
    return t;
}

// The key is the lifestyle id, so give each training of a test its own.
inline void AddTraining(const SkillTraningModel::Data& t) {
    LifeStylesDictionary::Instance().TrainingUserSkill.Set(t.lifestyle_id, t);
}

// The two salaries are neighbouring ints: the vacancy minimum comes first, then the profession
// minimum used as a fallback. The last argument is the experience earned per minute before any
// qualification rate.
inline void AddVacancy(int vacancyId, int professionId, int efacultyId, int vacancyMinSalary,
                       int professionMinSalary, int minExperience) {
    ResponseVacanciesDataModel::Data v;
    v.vacancy_id = vacancyId;
    v.profession_id = professionId;
    v.efaculty_id = efacultyId;
    v.vacancy_min_salary = vacancyMinSalary;
    v.profession_min_salary = professionMinSalary;
    v.min_experience = minExperience;
    auto& vacancies = VacanciesDictionary::Instance();
    vacancies.VacanciesData.Set(vacancyId, v);
    // Marks the vacancy table as loaded; rows alone do not say so.
    vacancies.IsInitVacancy = true;
}

// Fills slot 0, the current job, so a second call replaces the first. The record carries health
// and hours but no pay, which comes from the vacancy with the same id.
inline void Employ(int vacancyId, int professionId, float health, int freeTime) {
    UserHRRecordsModel::Data r;
    r.vacancy_id = vacancyId;
    r.profession_id = professionId;
    r.health = health;
    r.free_time = freeTime;
    JobDictionary::Instance().UserHRRecordsData[0] = r;
}

// The etype id is the education stage that the step belongs to, experience is the amount from
// which the step counts as reached, and the rate multiplies the vacancy minimum.
inline void AddLadderRow(int id, int etypeId, int stepLadder, int experience, float salaryRate) {
    FactoryQualificationsExperienceModel::Data row;
    row.fqexperience_id = id;
    row.etype_id = etypeId;
    row.step_ladder = stepLadder;
    row.experience = experience;
    row.salary_rate = salaryRate;
    JobDictionary::Instance().FactoryQualificationsExperienceData.Set(id, row);
}

inline void AddUserProgram(int eprogramId, int efacultyId, int etypeId, bool finished, int trainingSeconds) {
    UserEProgramsModel::Data p;
    p.eprogram_id = eprogramId;
    p.efaculty_id = efacultyId;
    p.etype_id = etypeId;
    p.training_end = finished ? "01.01.2024 10:00:00" : "";
    p.training_seconds = trainingSeconds;
    auto& education = EducationDirectory::Instance();
    // The user's program table is optional and is created with the first program, so a test that
    // adds none runs without a table.
    if (!education.UserEducationData) education.UserEducationData.emplace();
    education.UserEducationData->Set(eprogramId, p);
}

// Supplies what a running program costs per minute, and also which stages a faculty offers. Use
// the same program id as in AddUserProgram to link the two.
inline void AddCatalogueProgram(int eprogramId, int efacultyId, int etypeId, double money, double health,
                                double freeTime) {
    ResponseEductionModel::Data row;
    row.eprogram_id = eprogramId;
    row.efaculty_id = efacultyId;
    row.etype_id = etypeId;
    row.money = money;
    row.health = health;
    row.free_time = freeTime;
    EducationDirectory::Instance().EducationData.Set(eprogramId, row);
}

// The id doubles as the level number. The threshold is what it costs to enter this level:
// AddLevel(2, 100) means that going from 1 to 2 takes 100.
inline void AddLevel(int id, int threshold) {
    CharacterLevelModel::Data row;
    row.character_level_id = id;
    row.character_level = id;
    row.character_experience = threshold;
    LevelDirectory::Instance().CharacterLevelLevelData.Set(id, row);
}

}  // namespace economy_test

namespace economy_test {
// Also deletes the "EntryAccount" value that the fixture's SetUp stored; a test that needs the
// save gate open afterwards has to set it again.
inline void ResetStore() { lp::Services::Prefs().DeleteAll(); }

// An in-memory store whose reads of one protected value can be made to fail, as reads of a store
// that cannot be read do: the way an economy source fails in these tests.
class BreakableStore : public lp::MemoryPrefsStore {
 public:
    // Reads of the entries that hold the protected int `key` fail from now on.
    void BreakReadsOf(const std::string& key) {
        // The names of the entries behind a protected value differ from its key, so they are found
        // by comparison: remove the value, list the keys, write it back and mark whatever is new.
        // This works only while this store is the one installed in Services, because
        // PlayerPrefsSafe writes there.
        const int value = PlayerPrefsSafe::GetInt(key);
        // Without the deletion, entries that already existed would be in the first list too, and
        // none of them would be marked.
        PlayerPrefsSafe::DeleteKey(key);
        const std::vector<std::string> before = Keys();
        PlayerPrefsSafe::SetInt(key, value);
        for (const std::string& entry : Keys()) {
            if (std::find(before.begin(), before.end(), entry) == before.end()) broken_.insert(entry);
        }
    }
    // The values were left in place, so reads return them again.
    void Repair() { broken_.clear(); }

    std::optional<lp::PrefsValue> Get(const std::string& key) const override {
        // The tick tests look for this text in the log, so change both together.
        if (broken_.count(key) != 0) throw std::runtime_error("the store cannot be read");
        return lp::MemoryPrefsStore::Get(key);
    }

 private:
    std::set<std::string> broken_;
};
}  // namespace economy_test

namespace economy_test {
// Empty tables, store and assets, with the save gate open as after the boot sequence, on a
// running engine with the features' links connected.
class Fixture : public ::testing::Test {
 protected:
    // Members are built in this order and destroyed in reverse: the engine starts on a fresh
    // process state and is gone before that state is put back. The assets reference comes last, so
    // the instance is looked up after the reset.
    lp::testing::ProcessStateScope processState;
    lp::Engine engine;
    // A derived fixture that overrides this has to call it first, before adding its own rows.
    void SetUp() override {
        ConnectFeatures();
        PlayerPrefsSafe::SetInt("EntryAccount", 1);
    }
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
};
}  // namespace economy_test
