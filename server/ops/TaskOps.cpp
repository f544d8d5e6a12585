// Work tasks: each open job has one current set of tasks at a time, made from the task templates
// in turn. A task runs once the player activates it (one at a time), may be sped up by adverts
// (kinds 5 and 6, up to the limit) and pays its money and diamonds as bookings and its experience
// into the profession total when claimed after its end. Sets are replaced when the refresh moment
// has passed, or at once for a diamond fee; an ended task whose reward was not claimed stays in
// the set until it is. Tasks belong to the job they were made for, so a job that ends takes its
// tasks with it, and pays the rewards of its ended ones first.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "server/Catalogue.h"
#include "server/Employment.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"
#include "server/WorkTasks.h"

namespace lpserver {
namespace {

constexpr std::string_view kTemplates = "task_templates";
// A set never holds more tasks than this, whatever the setting says.
constexpr std::int64_t kMaxTasksPerSet = 10;
constexpr std::int64_t kDefaultTaskCount = 3;
constexpr std::int64_t kDefaultRefreshSeconds = 86400;
constexpr std::int64_t kSecondsPerMinute = 60;

enum TaskStatus {
    kOk = 1,
    kRefused = 0,
    kBadQuery = -1,
    kActivated = -2,
    kInProgress = -5,
    kNotFound = -10,
    kReceived = -11,
    kNotCompleted = -12,
    kNotEmployed = -13,
};

std::int64_t UnixSeconds(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromUnix(std::int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

std::int64_t NowSeconds(OpRequest& req) { return UnixSeconds(req.server.Now()); }

std::int64_t JsonInt(const nlohmann::json& row, const char* field, std::int64_t fallback = 0) {
    auto it = row.find(field);
    if (it == row.end() || !it->is_number()) return fallback;
    return static_cast<std::int64_t>(std::llround(it->get<double>()));
}

std::string JsonText(const nlohmann::json& row, const char* field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The templates a set can be made of: rows with a kind and a positive duration.
std::vector<nlohmann::json> UsableTemplates(Db& db) {
    std::vector<nlohmann::json> usable;
    for (const nlohmann::json& row : CachedCatalogueRows(db, kTemplates))
        if (row.is_object() && JsonInt(row, "task_template_id") > 0 && JsonInt(row, "execution_minutes") > 0)
            usable.push_back(row);
    return usable;
}

// Drops the player's current set (of any job).
void RetireSets(Db& db, std::int64_t player) {
    db.Run("UPDATE user_tasks SET current = 0 WHERE user_id = ? AND current = 1", player);
}

// Drops the player's current set but for the job's ended tasks whose reward waits to be claimed:
// they stay claimable beside the new set.
void RetireSetsKeepingUnclaimed(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t now) {
    db.Run(
        "UPDATE user_tasks SET current = 0 WHERE user_id = ? AND current = 1 AND NOT (hr_record_id = ? AND "
        "is_activated = 1 AND reward_is_received = 0 AND completion_at IS NOT NULL AND completion_at <= ?)",
        player, job.hrRecordId, now);
}

// Makes a new current set for the job: task_count templates, going on after the templates of the
// player's last set. Money is the job's pay basis and experience its vacancy's minimum
// experience, each for every minute of the task.
void MakeSet(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t now) {
    RetireSetsKeepingUnclaimed(db, player, job, now);
    std::vector<nlohmann::json> templates = UsableTemplates(db);
    if (templates.empty()) return;
    std::int64_t count =
        std::clamp<std::int64_t>(SettingInt(db, "task_count", kDefaultTaskCount), 1, kMaxTasksPerSet);
    std::size_t next = 0;
    if (auto last = db.QueryInt("SELECT template_id FROM user_tasks WHERE user_id = ? ORDER BY task_id DESC "
                                "LIMIT 1",
                                player)) {
        for (std::size_t i = 0; i < templates.size(); ++i)
            if (JsonInt(templates[i], "task_template_id") == *last) next = i + 1;
    }
    const std::int64_t perMinuteExperience =
        std::max<std::int64_t>(1, JsonInt(job.record, "min_experience", 1));
    for (std::int64_t n = 0; n < count; ++n) {
        const nlohmann::json& row = templates[(next + static_cast<std::size_t>(n)) % templates.size()];
        const std::int64_t minutes = JsonInt(row, "execution_minutes");
        db.Run(
            "INSERT INTO user_tasks (user_id, hr_record_id, template_id, task_type_id, name_ru, name_en, "
            "name_pt, icon_name, execution_seconds, money, diamonds, experience) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            player, job.hrRecordId, JsonInt(row, "task_template_id"), JsonInt(row, "task_type_id"),
            JsonText(row, "name_ru"), JsonText(row, "name_en"), JsonText(row, "name_pt"),
            JsonText(row, "icon_name"), minutes * kSecondsPerMinute,
            minutes * std::max<std::int64_t>(0, job.salary),
            std::max<std::int64_t>(0, JsonInt(row, "diamonds")), minutes * perMinuteExperience);
    }
}

bool HasCurrentSet(Db& db, std::int64_t player, const ActiveJob& job) {
    return db
        .QueryInt("SELECT 1 FROM user_tasks WHERE user_id = ? AND hr_record_id = ? AND current = 1 LIMIT 1",
                  player, job.hrRecordId)
        .has_value();
}

// Stores the next refresh moment, also as the account record's text.
void ScheduleRefresh(OpRequest& req, std::int64_t player) {
    const std::int64_t period =
        std::max<std::int64_t>(1, SettingInt(req.db, "refreshing_tasks_period", kDefaultRefreshSeconds));
    const std::int64_t next = NowSeconds(req) + period;
    req.db.Run(
        "INSERT INTO user_task_refresh (user_id, next_at) VALUES (?, ?) "
        "ON CONFLICT (user_id) DO UPDATE SET next_at = excluded.next_at",
        player, next);
    req.db.Run("UPDATE users SET next_tasks_refreshing = ? WHERE id = ?", MomentText(FromUnix(next)), player);
}

// Blank (never set, or wiped from the account record) or not in the future.
bool RefreshDue(OpRequest& req, std::int64_t player) {
    auto next = req.db.QueryInt("SELECT next_at FROM user_task_refresh WHERE user_id = ?", player);
    auto text = req.db.Query("SELECT next_tasks_refreshing FROM users WHERE id = ?", player);
    const bool blank = !text.Step() || text.Text(0).empty();
    return !next || blank || *next <= NowSeconds(req);
}

// Diamonds the player has or is about to get: the last push plus the bookings not yet applied.
std::int64_t KnownDiamonds(Db& db, std::int64_t player) {
    std::int64_t pushed = db.QueryInt("SELECT diamonds FROM users WHERE id = ?", player).value_or(0);
    std::int64_t booked =
        db.QueryInt(
              "SELECT COALESCE(SUM(diamonds), 0) FROM server_operations WHERE user_id = ? AND received = 0",
              player)
            .value_or(0);
    return pushed + booked;
}

// One task of the current set of the player's open job.
struct TaskRow {
    std::int64_t id = 0;
    std::int64_t type = 0;
    std::int64_t money = 0;
    std::int64_t diamonds = 0;
    std::int64_t experience = 0;
    std::int64_t executionSeconds = 0;
    bool activated = false;
    bool received = false;
    std::int64_t accelerations = 0;
    std::optional<std::int64_t> endAt;
};

std::optional<TaskRow> FindTask(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t taskId) {
    Statement st = db.Query(
        "SELECT task_id, task_type_id, money, diamonds, experience, execution_seconds, is_activated, "
        "reward_is_received, acceleration_count, completion_at FROM user_tasks "
        "WHERE task_id = ? AND user_id = ? AND hr_record_id = ? AND current = 1",
        taskId, player, job.hrRecordId);
    if (!st.Step()) return std::nullopt;
    TaskRow row;
    row.id = st.Int(0);
    row.type = st.Int(1);
    row.money = st.Int(2);
    row.diamonds = st.Int(3);
    row.experience = st.Int(4);
    row.executionSeconds = st.Int(5);
    row.activated = st.Int(6) != 0;
    row.received = st.Int(7) != 0;
    row.accelerations = st.Int(8);
    if (!st.IsNull(9)) row.endAt = st.Int(9);
    return row;
}

// The request's player and its "task_id"; none when either is bad.
struct TaskRequest {
    std::int64_t player = 0;
    std::int64_t taskId = 0;
};

std::optional<TaskRequest> ReadTaskRequest(OpRequest& req) {
    auto player = RequestPlayer(req);
    auto taskId = req.form.Int("task_id");
    if (!player || !taskId || *taskId < 1) return std::nullopt;
    return TaskRequest{*player, *taskId};
}

bool Accelerable(std::int64_t type) { return type == 5 || type == 6; }

// Pays a task's reward: its money and diamonds as a booking, its experience into the job's
// profession.
void Claim(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t taskId, std::int64_t money,
           std::int64_t diamonds, std::int64_t experience) {
    db.Run("UPDATE user_tasks SET reward_is_received = 1 WHERE task_id = ?", taskId);
    if (money > 0 || diamonds > 0) BookServerOperation(db, player, money, diamonds);
    AddProfessionExperience(db, player, job.professionId, experience);
}

}  // namespace

void PayEndedTasks(Db& db, std::int64_t player, const ActiveJob& job, std::int64_t nowSeconds) {
    struct Reward {
        std::int64_t taskId, money, diamonds, experience;
    };
    std::vector<Reward> rewards;
    {
        Statement st = db.Query(
            "SELECT task_id, money, diamonds, experience FROM user_tasks WHERE user_id = ? AND hr_record_id "
            "= ? "
            "AND current = 1 AND is_activated = 1 AND reward_is_received = 0 AND completion_at IS NOT NULL "
            "AND completion_at <= ? ORDER BY task_id",
            player, job.hrRecordId, nowSeconds);
        while (st.Step()) rewards.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3)});
    }
    for (const Reward& reward : rewards)
        Claim(db, player, job, reward.taskId, reward.money, reward.diamonds, reward.experience);
}

}  // namespace lpserver

LPSERVER_FEATURE(Tasks) {
    using namespace lpserver;
    SeedCatalogue(server, kTemplates, "data/TaskTemplates.json");
    MigrateEmployment(server.db());
    MigrateProfessionExperience(server.db());
    server.db().Migrate("user_tasks", {
                                          "CREATE TABLE user_tasks ("
                                          "  task_id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                          "  user_id INTEGER NOT NULL,"
                                          "  hr_record_id INTEGER NOT NULL,"
                                          "  template_id INTEGER NOT NULL,"
                                          "  task_type_id INTEGER NOT NULL,"
                                          "  name_ru TEXT NOT NULL DEFAULT '',"
                                          "  name_en TEXT NOT NULL DEFAULT '',"
                                          "  name_pt TEXT NOT NULL DEFAULT '',"
                                          "  icon_name TEXT NOT NULL DEFAULT '',"
                                          "  execution_seconds INTEGER NOT NULL,"
                                          "  money INTEGER NOT NULL DEFAULT 0,"
                                          "  diamonds INTEGER NOT NULL DEFAULT 0,"
                                          "  experience INTEGER NOT NULL DEFAULT 0,"
                                          "  is_activated INTEGER NOT NULL DEFAULT 0,"
                                          "  reward_is_received INTEGER NOT NULL DEFAULT 0,"
                                          "  acceleration_count INTEGER NOT NULL DEFAULT 0,"
                                          "  completion_at INTEGER,"
                                          "  current INTEGER NOT NULL DEFAULT 1);"
                                          "CREATE INDEX user_tasks_current ON user_tasks (user_id, current);"
                                          "CREATE TABLE user_task_refresh ("
                                          "  user_id INTEGER PRIMARY KEY,"
                                          "  next_at INTEGER NOT NULL)",
                                      });

    server.RegisterOperation("getUserTasks", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        if (!player) return Status(kBadQuery);
        nlohmann::json rows = nlohmann::json::array();
        auto job = FindActiveJob(req.db, *player);
        if (!job) return StatusData(kOk, std::move(rows));
        const std::int64_t now = NowSeconds(req);
        if (!HasCurrentSet(req.db, *player, *job)) MakeSet(req.db, *player, *job, now);
        const std::string uid = req.form.Text("uid");
        Statement st = req.db.Query(
            "SELECT task_id, task_type_id, name_ru, name_en, name_pt, icon_name, execution_seconds, money, "
            "diamonds, experience, is_activated, reward_is_received, acceleration_count, completion_at "
            "FROM user_tasks WHERE user_id = ? AND hr_record_id = ? AND current = 1 ORDER BY task_id",
            *player, job->hrRecordId);
        while (st.Step()) {
            const bool activated = st.Int(10) != 0;
            std::string completion;
            std::int64_t left = 0;
            if (activated && !st.IsNull(13)) {
                completion = MomentText(FromUnix(st.Int(13)));
                left = std::max<std::int64_t>(0, st.Int(13) - now);
            }
            rows.push_back({{"uid", uid},
                            {"task_id", st.Int(0)},
                            {"task_type_id", st.Int(1)},
                            {"name_ru", st.Text(2)},
                            {"name_en", st.Text(3)},
                            {"name_pt", st.Text(4)},
                            {"icon_name", st.Text(5)},
                            {"execution_seconds", st.Int(6)},
                            {"money", st.Int(7)},
                            {"diamonds", st.Int(8)},
                            {"experience", st.Int(9)},
                            {"is_activated", activated ? 1 : 0},
                            {"reward_is_received", st.Int(11)},
                            {"acceleration_count", st.Int(12)},
                            {"completion_datetime", completion},
                            {"seconds_before_completion", left}});
        }
        return StatusData(kOk, std::move(rows));
    });

    server.RegisterOperation("activateUserTask", [](OpRequest& req) {
        auto request = ReadTaskRequest(req);
        if (!request) return Status(kBadQuery);
        auto job = FindActiveJob(req.db, request->player);
        if (!job) return Status(kNotFound);
        auto task = FindTask(req.db, request->player, *job, request->taskId);
        if (!task) return Status(kNotFound);
        if (task->activated) return Status(kActivated);
        const std::int64_t now = NowSeconds(req);
        if (req.db.QueryInt("SELECT 1 FROM user_tasks WHERE user_id = ? AND hr_record_id = ? AND current = 1 "
                            "AND is_activated = 1 AND completion_at > ? LIMIT 1",
                            request->player, job->hrRecordId, now))
            return Status(kInProgress);
        req.db.Run("UPDATE user_tasks SET is_activated = 1, completion_at = ? WHERE task_id = ?",
                   now + task->executionSeconds, task->id);
        return Status(kOk);
    });

    server.RegisterOperation("receiveTaskReward", [](OpRequest& req) {
        auto request = ReadTaskRequest(req);
        if (!request) return Status(kBadQuery);
        auto job = FindActiveJob(req.db, request->player);
        if (!job) return Status(kNotEmployed);
        auto task = FindTask(req.db, request->player, *job, request->taskId);
        if (!task) return Status(kNotFound);
        if (task->received) return Status(kReceived);
        if (!task->activated || !task->endAt || *task->endAt > NowSeconds(req)) return Status(kNotCompleted);
        Claim(req.db, request->player, *job, task->id, task->money, task->diamonds, task->experience);
        return Status(kOk);
    });

    server.RegisterOperation("accelerateUserTask", [](OpRequest& req) {
        auto request = ReadTaskRequest(req);
        if (!request) return Status(kBadQuery);
        auto job = FindActiveJob(req.db, request->player);
        if (!job) return Status(kRefused);
        auto task = FindTask(req.db, request->player, *job, request->taskId);
        const std::int64_t now = NowSeconds(req);
        const std::int64_t limit = SettingInt(req.db, "task_acceleration_limit", 0);
        if (!task || !Accelerable(task->type) || !task->activated || task->received || !task->endAt ||
            *task->endAt <= now || task->accelerations >= limit)
            return Status(kRefused);
        const std::int64_t left = *task->endAt - now;
        req.db.Run(
            "UPDATE user_tasks SET completion_at = ?, acceleration_count = acceleration_count + 1 WHERE "
            "task_id = ?",
            now + left / 2, task->id);
        return Status(kOk);
    });

    server.RegisterOperation("refreshUserTasks", [](OpRequest& req) {
        auto player = RequestPlayer(req);
        auto forced = req.form.Int("forced");
        if (!player || !forced || (*forced != 0 && *forced != 1)) return Status(kBadQuery);
        auto job = FindActiveJob(req.db, *player);
        if (*forced == 0) {
            // Not due is no refusal: the game would only ask again.
            if (RefreshDue(req, *player)) {
                if (job) {
                    MakeSet(req.db, *player, *job, NowSeconds(req));
                } else {
                    RetireSets(req.db, *player);
                }
                ScheduleRefresh(req, *player);
            }
            return Status(kOk);
        }
        // A paid refresh without a job would take the fee for nothing.
        if (!job) return Status(kNotEmployed);
        const std::int64_t fee =
            std::max<std::int64_t>(0, SettingInt(req.db, "refreshing_tasks_diamonds_fee", 0));
        if (KnownDiamonds(req.db, *player) < fee) return Status(kRefused);
        if (fee > 0) BookServerOperation(req.db, *player, 0, -fee);
        MakeSet(req.db, *player, *job, NowSeconds(req));
        ScheduleRefresh(req, *player);
        return Status(kOk);
    });
}
