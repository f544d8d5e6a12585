/*
 * Stores hirings and experience per profession in two SQLite tables. Hiring inserts an active row;
 * ending it clears the flag and writes the moment, and the row stays, so past professions can
 * still be looked up. Experience is one running total per player and profession, raised by an
 * upsert. Each reading or writing function runs its table's migration first, so callers need no
 * set-up step.
 */
#include "server/Employment.h"

#include <algorithm>
#include <limits>

namespace lpserver {

namespace {
// Caps the added amount as well as the stored sum: two values within it add up far below SQLite's
// 64-bit limit, so the sum cannot overflow before MIN cuts it.
constexpr std::int64_t kMaxExperience = std::numeric_limits<int>::max();
}  // namespace

void MigrateEmployment(Db& db) {
    db.Migrate("hr_records", {
                                 "CREATE TABLE hr_records ("
                                 "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                 "  user_id INTEGER NOT NULL,"
                                 "  vacancy_id INTEGER NOT NULL,"
                                 "  profession_id INTEGER NOT NULL,"
                                 "  profession_icon_name TEXT NOT NULL DEFAULT '',"
                                 "  salary INTEGER NOT NULL DEFAULT 0,"
                                 "  hired TEXT NOT NULL,"
                                 "  ended TEXT NOT NULL DEFAULT '',"
                                 "  active INTEGER NOT NULL DEFAULT 1,"
                                 "  record TEXT NOT NULL DEFAULT '{}');"
                                 "CREATE INDEX hr_records_user ON hr_records (user_id, active)",
                             });
}

// Should several rows be active, the latest hiring wins, since AUTOINCREMENT ids keep growing.
std::optional<ActiveJob> FindActiveJob(Db& db, std::int64_t player) {
    MigrateEmployment(db);
    Statement st = db.Query(
        "SELECT id, vacancy_id, profession_id, profession_icon_name, salary, hired, record FROM hr_records "
        "WHERE user_id = ? AND active = 1 ORDER BY id DESC LIMIT 1",
        player);
    if (!st.Step()) return std::nullopt;
    ActiveJob job;
    job.hrRecordId = st.Int(0);
    job.vacancyId = st.Int(1);
    job.professionId = st.Int(2);
    job.professionIconName = st.Text(3);
    job.salary = st.Int(4);
    job.hired = st.Text(5);
    // With exceptions off, broken JSON gives a discarded value, which is no object; the next line
    // then puts {} in its place, as it does for valid JSON such as [].
    job.record = nlohmann::json::parse(st.Text(6), nullptr, false);
    if (!job.record.is_object()) job.record = nlohmann::json::object();
    return job;
}

bool WorkedIn(Db& db, std::int64_t player, std::int64_t professionId) {
    MigrateEmployment(db);
    return db
        .QueryInt("SELECT 1 FROM hr_records WHERE user_id = ? AND profession_id = ? LIMIT 1", player,
                  professionId)
        .has_value();
}

std::int64_t OpenEmployment(Db& db, std::int64_t player, const ActiveJob& job) {
    MigrateEmployment(db);
    // The columns active and ended are left to their defaults, 1 and '', which is what makes the
    // new row the open job.
    db.Run(
        "INSERT INTO hr_records (user_id, vacancy_id, profession_id, profession_icon_name, salary, hired, "
        "record) VALUES (?, ?, ?, ?, ?, ?, ?)",
        player, job.vacancyId, job.professionId, job.professionIconName, job.salary, job.hired,
        job.record.dump());
    return db.LastInsertId();
}

// Rows already ended do not match, so a repeated call keeps their first moment and returns false.
bool EndEmployment(Db& db, std::int64_t player, std::string_view moment) {
    MigrateEmployment(db);
    db.Run("UPDATE hr_records SET active = 0, ended = ? WHERE user_id = ? AND active = 1", moment, player);
    return db.Changes() > 0;
}

void MigrateProfessionExperience(Db& db) {
    db.Migrate("profession_experience", {
                                            "CREATE TABLE profession_experience ("
                                            "  user_id INTEGER NOT NULL,"
                                            "  profession_id INTEGER NOT NULL,"
                                            "  experience INTEGER NOT NULL DEFAULT 0,"
                                            "  PRIMARY KEY (user_id, profession_id))",
                                        });
}

void AddProfessionExperience(Db& db, std::int64_t player, std::int64_t professionId, std::int64_t amount) {
    if (amount <= 0) return;
    MigrateProfessionExperience(db);
    // The first award inserts the row, later ones add to it. With 2147483600 stored, adding 100
    // gives 2147483700, which is kept as 2147483647.
    db.Run(
        "INSERT INTO profession_experience (user_id, profession_id, experience) VALUES (?, ?, ?) "
        "ON CONFLICT (user_id, profession_id) DO UPDATE SET experience = MIN(experience + "
        "excluded.experience, ?)",
        player, professionId, std::min(amount, kMaxExperience), kMaxExperience);
}

std::int64_t ProfessionExperience(Db& db, std::int64_t player, std::int64_t professionId) {
    MigrateProfessionExperience(db);
    return db
        .QueryInt(
            "SELECT MIN(experience, ?) FROM profession_experience WHERE user_id = ? AND profession_id = ?",
            kMaxExperience, player, professionId)
        .value_or(0);
}

}  // namespace lpserver
