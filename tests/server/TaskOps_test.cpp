// The work tasks as the game uses them, on the server's manual clock: a job's set is made on the
// first fetch, tasks run one at a time, claims book their reward once, speed-ups halve the time
// left, and refreshes replace the set when due or for the fee.
#include <algorithm>
#include <chrono>
#include <vector>

#include "OpsFixture.h"
#include "server/Employment.h"
#include "server/Players.h"
#include "server/ServerSideOperations.h"

namespace {

using lpserver::testing::OpsTest;
using nlohmann::json;

// The server reads its time from now_ through the lambda set in SetUp, so time passes only when a
// test calls Advance. Two calls without an Advance between them happen at the same instant, which
// lets the tests compare remaining seconds and moments exactly.
class TaskOps : public OpsTest {
 protected:
    void SetUp() override {
        OpsTest::SetUp();
        game().SetClock([this] { return now_; });
    }

    void Advance(int seconds) { now_ += std::chrono::seconds(seconds); }

    // The result is dereferenced without a check, so the uid must belong to an existing player.
    // Tests of unknown players send "nobody" through the operations instead.
    std::int64_t Player(const std::string& uid) { return *lpserver::FindPlayer(db(), uid); }

    // A guest with a janitor's job paying 12 a minute.
    std::string Employed() {
        std::string uid = NewGuest();
        Hire(uid);
        return uid;
    }
    // Kept apart from Employed so that a test can end a job and hire the same player again. The
    // job is written straight to the database, with the manual clock's time as its start. The
    // salary of 12 sets the money of the tasks, and vacancy 4 is the one the dismissal at the end
    // names.
    void Hire(const std::string& uid) {
        lpserver::ActiveJob job;
        job.vacancyId = 4;
        job.professionId = 2;
        job.salary = 12;
        job.hired = lpserver::MomentText(now_);
        job.record = {{"vacancy_id", 4}, {"min_experience", 2}};
        lpserver::OpenEmployment(db(), Player(uid), job);
    }

    json Tasks(const std::string& uid) { return Call("getUserTasks", {{"uid", uid}}); }
    int TaskOp(const std::string& method, const std::string& uid, std::int64_t task) {
        return Status(method, {{"uid", uid}, {"task_id", std::to_string(task)}});
    }
    int Refresh(const std::string& uid, const std::string& forced) {
        return Status("refreshUserTasks", {{"uid", uid}, {"forced", forced}});
    }
    // Money and diamonds booked and not yet fetched.
    std::pair<std::int64_t, std::int64_t> Booked(const std::string& uid) {
        // SUM over no rows is NULL in SQL, so COALESCE turns a player without bookings into 0 and
        // 0. The sums can be negative, because a fee is booked as a negative amount.
        lpserver::Statement st = db().Query(
            "SELECT COALESCE(SUM(money), 0), COALESCE(SUM(diamonds), 0) FROM server_operations WHERE user_id "
            "= ?",
            Player(uid));
        st.Step();
        return {st.Int(0), st.Int(1)};
    }
    std::int64_t FirstOfType(const json& tasks, int type) {
        for (const json& task : tasks["data"])
            if (task["task_type_id"] == type) return task["task_id"].get<std::int64_t>();
        // ADD_FAILURE marks the test as failed but lets it go on, which a function with a return
        // value needs. The 0 returned is no usable task id: activateUserTask answers it with -1.
        ADD_FAILURE() << "no task of type " << type;
        return 0;
    }

    // A fixed start keeps the computer's own time out of the results.
    std::chrono::system_clock::time_point now_ = std::chrono::system_clock::from_time_t(1'800'000'000);
};

TEST_F(TaskOps, AJobGetsOneSetPricedByItsPayAndTheUnemployedNone) {
    std::string idle = NewGuest();
    // No job is no error: the answer is status 1 with an empty list, while an unknown player gets
    // -1.
    json none = Tasks(idle);
    EXPECT_EQ(none["status"], 1);
    EXPECT_TRUE(none["data"].empty());
    EXPECT_EQ(Status("getUserTasks", {{"uid", "nobody"}}), -1);

    std::string uid = Employed();
    json first = Tasks(uid);
    ASSERT_EQ(first["status"], 1);
    ASSERT_EQ(first["data"].size(), 3u);  // the setting's task_count
    const json& task = first["data"][0];
    EXPECT_EQ(task["uid"], uid);
    EXPECT_EQ(task["icon_name"], "task_sort_papers");
    EXPECT_EQ(task["execution_seconds"], 300);
    // The reward follows the length and the pay: 300 s are 5 minutes, and 5 * 12 a minute makes
    // 60.
    EXPECT_EQ(task["money"], 5 * 12);
    EXPECT_EQ(task["experience"], 5 * 2);
    EXPECT_EQ(task["is_activated"], 0);
    EXPECT_EQ(task["completion_datetime"], "");
    EXPECT_EQ(task["seconds_before_completion"], 0);
    // The whole rows are compared, ids included, so a second fetch that made a fresh set would
    // fail here.
    EXPECT_EQ(Tasks(uid)["data"], first["data"]) << "the set stays until it is refreshed";
}

TEST_F(TaskOps, TasksRunOneAtATimeAndPayOnceAfterTheirEnd) {
    std::string uid = Employed();
    json tasks = Tasks(uid)["data"];
    // Task a runs 300 s and task b 900 s, as the steps and the checks after them rely on.
    const std::int64_t a = tasks[0]["task_id"], b = tasks[1]["task_id"];
    struct Step {
        const char* method;
        std::int64_t task;
        int advance;
        int status;
    };
    // The order of the steps matters, as each one builds on the state left by those before.
    // Started at 0, task a is still refused at 299 s (-12) and pays at exactly 300 s. A second
    // claim gives -11, a second start -2, and starting b while a runs -5. An id that is not in the
    // set gives -10.
    const Step steps[] = {
        {"receiveTaskReward", a, 0, -12},  // not started
        {"activateUserTask", 999, 0, -10},  {"activateUserTask", a, 0, 1},
        {"activateUserTask", a, 0, -2},     {"activateUserTask", b, 0, -5},
        {"receiveTaskReward", a, 299, -12}, {"receiveTaskReward", a, 1, 1},
        {"receiveTaskReward", a, 0, -11},   {"activateUserTask", b, 0, 1},  // the first has ended
        {"receiveTaskReward", 999, 0, -10},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.method) + " " + std::to_string(step.task) + " +" +
                     std::to_string(step.advance));
        // The clock moves before the call, so a step's advance is the time that has passed when
        // the server judges it.
        Advance(step.advance);
        EXPECT_EQ(TaskOp(step.method, uid, step.task), step.status);
    }
    // The 60 is a single reward of task a: the repeated claim above booked nothing. The experience
    // of 10 goes to profession 2, the one of the job.
    EXPECT_EQ(Booked(uid), (std::pair<std::int64_t, std::int64_t>{60, 0})) << "booked once";
    EXPECT_EQ(lpserver::ProfessionExperience(db(), Player(uid), 2), 10);
    // A task id of 0 or one that is no number is a bad request (-1), unlike the well-formed but
    // unknown 999 (-10).
    EXPECT_EQ(TaskOp("activateUserTask", uid, 0), -1);
    EXPECT_EQ(Status("receiveTaskReward", {{"uid", uid}, {"task_id", "x"}}), -1);

    json after = Tasks(uid)["data"];
    EXPECT_EQ(after[0]["reward_is_received"], 1);
    EXPECT_EQ(after[1]["is_activated"], 1);
    // The clock has not moved since b was started, so its full 900 s are left.
    EXPECT_EQ(after[1]["seconds_before_completion"], 900);
    EXPECT_EQ(after[1]["completion_datetime"], lpserver::MomentText(now_ + std::chrono::seconds(900)));
    // 1000 s after a start of 900 s the rest would be -100, and it is shown as 0.
    Advance(1000);
    EXPECT_EQ(Tasks(uid)["data"][1]["seconds_before_completion"], 0) << "never below 0";
}

TEST_F(TaskOps, EndingTheJobTakesItsTasks) {
    std::string uid = Employed();
    const std::int64_t a = Tasks(uid)["data"][0]["task_id"];
    ASSERT_EQ(TaskOp("activateUserTask", uid, a), 1);
    // The task has run its full 300 s and could be claimed, so what stops the claim below is the
    // missing job. Ending the job through EndEmployment books nothing, while the dismissalEmployee
    // operation in the last test pays such a task.
    Advance(300);
    ASSERT_TRUE(lpserver::EndEmployment(db(), Player(uid), lpserver::MomentText(now_)));
    EXPECT_TRUE(Tasks(uid)["data"].empty());
    // The same old task gives two refusals: -13 while the player has no job, and -10 once a new
    // job has its own set, in which the id is unknown.
    EXPECT_EQ(TaskOp("receiveTaskReward", uid, a), -13);
    EXPECT_EQ(Booked(uid).first, 0);

    Hire(uid);
    json fresh = Tasks(uid)["data"];
    ASSERT_EQ(fresh.size(), 3u);
    EXPECT_NE(fresh[0]["task_id"], a);
    EXPECT_EQ(fresh[0]["icon_name"], "task_tidy_workplace") << "the templates go on after the last set's";
    EXPECT_EQ(TaskOp("receiveTaskReward", uid, a), -10);
}

TEST_F(TaskOps, OnlyRunningAdvertTasksUnderTheLimitAreSpedUp) {
    std::string uid = Employed();
    // The second set holds the kinds 4, 5 and 6.
    Tasks(uid);
    ASSERT_EQ(Refresh(uid, "0"), 1);
    json tasks = Tasks(uid);
    const std::int64_t plain = FirstOfType(tasks, 4), advert = FirstOfType(tasks, 5);
    // Refused speed-ups answer 0, whether the task is idle, of the wrong kind, over the limit or
    // unknown. Only an unknown player gets -1.
    EXPECT_EQ(TaskOp("accelerateUserTask", uid, advert), 0) << "not running";
    ASSERT_EQ(TaskOp("activateUserTask", uid, plain), 1);
    EXPECT_EQ(TaskOp("accelerateUserTask", uid, plain), 0) << "kind 4";
    // Tasks run one at a time, so the plain one has to end before the advert task can be started.
    Advance(600);
    ASSERT_EQ(TaskOp("receiveTaskReward", uid, plain), 1);

    ASSERT_EQ(TaskOp("activateUserTask", uid, advert), 1);  // 7200 s
    // The clock stands still, so the halving shows exactly: 7200 s become 3600, 1800 and 900. The
    // fourth attempt is refused although 900 s are left.
    for (int left : {3600, 1800, 900}) {
        ASSERT_EQ(TaskOp("accelerateUserTask", uid, advert), 1);
        const json shown = Tasks(uid);
        for (const json& task : shown["data"]) {
            if (task["task_id"] == advert) {
                EXPECT_EQ(task["seconds_before_completion"], left);
            }
        }
    }
    EXPECT_EQ(TaskOp("accelerateUserTask", uid, advert), 0) << "the limit of 3";
    EXPECT_EQ(TaskOp("accelerateUserTask", uid, 999), 0);
    EXPECT_EQ(TaskOp("accelerateUserTask", "nobody", advert), -1);
}

TEST_F(TaskOps, AScheduledRefreshReplacesTheSetOnlyWhenDue) {
    std::string uid = Employed();
    json first = Tasks(uid)["data"];
    // A new job has no refresh time yet. The blank counts as due, and the first refresh sets it to
    // one day ahead.
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["next_tasks_refreshing"], "");

    ASSERT_EQ(Refresh(uid, "0"), 1);  // blank: due
    json second = Tasks(uid)["data"];
    EXPECT_NE(second[0]["task_id"], first[0]["task_id"]);
    const std::string next = Call("getUser", {{"uid", uid}})["data"]["next_tasks_refreshing"];
    EXPECT_EQ(next, lpserver::MomentText(now_ + std::chrono::seconds(86400)));

    // One second before the day is over the call still answers 1, so the status does not tell
    // whether the set was replaced. The unchanged rows do. At exactly 86400 s the set is replaced
    // and the next time moves on.
    Advance(86399);
    EXPECT_EQ(Refresh(uid, "0"), 1) << "not due is no refusal";
    EXPECT_EQ(Tasks(uid)["data"], second);
    Advance(1);
    ASSERT_EQ(Refresh(uid, "0"), 1);
    EXPECT_NE(Tasks(uid)["data"][0]["task_id"], second[0]["task_id"]);
    EXPECT_NE(Call("getUser", {{"uid", uid}})["data"]["next_tasks_refreshing"], next);

    // The field takes only "0" and "1". Other values are refused before anything is refreshed.
    for (const char* forced : {"2", "x"}) EXPECT_EQ(Refresh(uid, forced), -1) << forced;
    EXPECT_EQ(Status("refreshUserTasks", {{"uid", "nobody"}, {"forced", "0"}}), -1);
    EXPECT_EQ(Refresh(NewGuest(), "0"), 1) << "unemployed";
}

TEST_F(TaskOps, APaidRefreshNeedsTheFeeCountingBookingsAndBooksIt) {
    std::string uid = Employed();
    json first = Tasks(uid)["data"];
    // A guest starts with 20 diamonds; the fee is 10.
    db().Run("UPDATE users SET diamonds = 4 WHERE id = ?", Player(uid));
    // 4 diamonds do not cover the fee of 10, and the refusal leaves both the set and the bookings
    // alone.
    EXPECT_EQ(Refresh(uid, "1"), 0);
    EXPECT_EQ(Tasks(uid)["data"], first) << "refused: nothing changes";
    EXPECT_EQ(Booked(uid).second, 0);

    // Bookings not yet fetched count towards the balance: 4 + 6 is exactly the fee of 10, which is
    // enough. Afterwards the bookings sum to 6 - 10 = -4 and the balance is 4 - 4 = 0, so the next
    // paid refresh is refused.
    ASSERT_TRUE(lpserver::BookServerOperationForUid(db(), uid, 0, 6));
    ASSERT_EQ(Refresh(uid, "1"), 1);
    EXPECT_EQ(Booked(uid).second, 6 - 10);
    EXPECT_NE(Tasks(uid)["data"][0]["task_id"], first[0]["task_id"]);
    // A paid refresh also restarts the daily wait, counted from the moment of payment.
    EXPECT_EQ(Call("getUser", {{"uid", uid}})["data"]["next_tasks_refreshing"],
              lpserver::MomentText(now_ + std::chrono::seconds(86400)));
    EXPECT_EQ(Refresh(uid, "1"), 0) << "the fee already booked counts";

    // Without a job the paid refresh is refused with -13, whereas the free one answers 1 and does
    // nothing to pay for.
    EXPECT_EQ(Refresh(NewGuest(), "1"), -13) << "no fee without a job";
}

// A task that ended without its reward being claimed keeps its reward: it stays in the set across
// the daily and the paid refresh, and leaving the job pays it.
TEST_F(TaskOps, AnEndedUnclaimedTaskOutlastsRefreshesAndLeavingTheJobPaysIt) {
    std::string uid = Employed();
    // Each call fetches the set anew, so ids() shows the state at that point, while the copies in
    // first and second stay as they were.
    auto ids = [&] {
        std::vector<std::int64_t> out;
        const json tasks = Tasks(uid);
        for (const json& task : tasks["data"]) out.push_back(task["task_id"]);
        return out;
    };
    auto holds = [](const std::vector<std::int64_t>& set, std::int64_t task) {
        return std::find(set.begin(), set.end(), task) != set.end();
    };
    const std::vector<std::int64_t> first = ids();
    // One task is run to its end without a claim and the other is left running, because a refresh
    // must treat the two differently.
    const std::int64_t ended = first[0], running = first[1];
    ASSERT_EQ(TaskOp("activateUserTask", uid, ended), 1);  // 300 s
    Advance(300);
    ASSERT_EQ(TaskOp("activateUserTask", uid, running), 1);  // 900 s

    ASSERT_EQ(Refresh(uid, "0"), 1);
    std::vector<std::int64_t> second = ids();
    // Three new tasks and the ended one make 4. The kept task does not take up a place in the new
    // set.
    EXPECT_EQ(second.size(), 4u) << "the new set beside the ended task";
    EXPECT_TRUE(holds(second, ended));
    EXPECT_FALSE(holds(second, running)) << "a running task goes with its set";
    ASSERT_EQ(Refresh(uid, "1"), 1);
    EXPECT_TRUE(holds(ids(), ended)) << "a paid refresh keeps it too";
    ASSERT_EQ(TaskOp("receiveTaskReward", uid, ended), 1);
    // 60 is the late reward of the ended task and -10 the one paid refresh so far. Of the guest's
    // 20 diamonds 10 remain, just enough for the second paid refresh below.
    EXPECT_EQ(Booked(uid), (std::pair<std::int64_t, std::int64_t>{60, -10}));
    ASSERT_EQ(Refresh(uid, "1"), 1);
    EXPECT_FALSE(holds(ids(), ended)) << "claimed: it goes with the next refresh";

    const std::int64_t last = ids()[0];
    ASSERT_EQ(TaskOp("activateUserTask", uid, last), 1);
    json task;
    const json tasks = Tasks(uid);
    for (const json& row : tasks["data"])
        if (row["task_id"] == last) task = row;
    // The clock moves by the task's own length, read from its row, so the test does not depend on
    // which template comes first in this set.
    Advance(task["execution_seconds"].get<int>());
    // The bookings already hold the earlier reward and the fees, and the profession has experience
    // from before. The totals are therefore noted first and the dismissal is judged by the
    // difference.
    const auto before = Booked(uid);
    const std::int64_t experience = lpserver::ProfessionExperience(db(), Player(uid), 2);
    ASSERT_EQ(Status("dismissalEmployee", {{"uid", uid}, {"vacancy_id", "4"}}), 1);
    EXPECT_EQ(Booked(uid).first, before.first + task["money"].get<std::int64_t>());
    EXPECT_EQ(Booked(uid).second, before.second + task["diamonds"].get<std::int64_t>());
    EXPECT_EQ(lpserver::ProfessionExperience(db(), Player(uid), 2),
              experience + task["experience"].get<std::int64_t>());
    // The dismissal has already paid the reward, and a later claim is refused because the job is
    // gone, so it cannot be paid twice.
    EXPECT_EQ(TaskOp("receiveTaskReward", uid, last), -13);
}

}  // namespace
