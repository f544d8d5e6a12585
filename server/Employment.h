// Each player's jobs as the server keeps them: one row per hiring in the table hr_records, the
// open one marked active. The job operations make and end rows; tasks, random events and the
// rating only ask for the open one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/Db.h"

namespace lpserver {

// The open job of a player.
struct ActiveJob {
    std::int64_t hrRecordId = 0;
    std::int64_t vacancyId = 0;
    std::int64_t professionId = 0;
    std::string professionIconName;
    // The vacancy's pay basis noted at hiring (vacancy_min_salary, or profession_min_salary
    // when that is 0).
    std::int64_t salary = 0;
    std::string hired;  // "yyyy-MM-dd HH:mm:ss"
    // The fields copied from the vacancy at hiring, as the game's employment record names them.
    nlohmann::json record = nlohmann::json::object();
};

// Makes the table when it is missing; every feature that reads it calls this (repeats do nothing).
void MigrateEmployment(Db& db);

// Whether the player was ever hired in the profession (the job open or ended).
bool WorkedIn(Db& db, std::int64_t player, std::int64_t professionId);

// The player's open job; none when unemployed.
std::optional<ActiveJob> FindActiveJob(Db& db, std::int64_t player);

// Opens a job for the player from the given fields (hrRecordId is ignored) and returns its row
// id. The caller checks first that no other job is open.
std::int64_t OpenEmployment(Db& db, std::int64_t player, const ActiveJob& job);

// Ends the player's open job at the moment given; false when there was none.
bool EndEmployment(Db& db, std::int64_t player, std::string_view moment);

// Each player's experience per profession, in the table profession_experience (user_id,
// profession_id, experience): the job's minutes ("addUserExperience") and the claimed task rewards
// add to it; "getUserExperience" answers it.
void MigrateProfessionExperience(Db& db);
// Adds the amount (a negative one is ignored) to the player's total of the profession; the total
// stops at the largest int, the game's type for it.
void AddProfessionExperience(Db& db, std::int64_t player, std::int64_t professionId, std::int64_t amount);
// The player's total of the profession; 0 when nothing was added.
std::int64_t ProfessionExperience(Db& db, std::int64_t player, std::int64_t professionId);

}  // namespace lpserver
