// The task list on the task panel: each row's state from the server's fields, the badge count,
// the timer texts, the countdown to the claim, and the start, speed-up and claim buttons.
#include "core/AppodealInitialization.h"
#include "goals/AdsTask.h"
#include "goals/TPButtonsEvent.h"
#include "goals/TaskConst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/goals/TaskWorld.h"

namespace {

using tasktest::StatusAnswer;
using tasktest::TaskRecord;
using tasktest::TasksAnswer;

// Drives the task list through the built panel: a test scripts the server's list, shows the panel,
// presses a row's button and then reads the rows, the stored badge count and the requests that
// were sent. Rows are addressed by their place in the answer, counted from 1, and not by task id,
// so the task with id 22 may be row 2. Row 999 is the spacer behind the last task.
class TaskList : public tasktest::TaskWorld {
 protected:
    // Shows the panel with a moment in the future, so it loads the list at once.
    void ShowList(const std::vector<TaskRecord>& tasks) {
        // A blank moment counts as due and would start a refresh cycle before the list loads,
        // adding requests to the ones the tests count.
        PlayerAssetManagement::Instance().nextTasksRefreshing = MomentIn(3600);
        // The answer must be in place before Show, which already runs the world long enough for
        // the first load. It also stands for later reloads until a test replaces it.
        world.http->Answer("getUserTasks", TasksAnswer(tasks));
        Show();
    }
    // Counts the reported visits of one scene since the start of the test; the comparison adds 1
    // for a match and 0 otherwise.
    std::size_t Visits(const std::string& scene) const {
        std::size_t n = 0;
        for (const auto& sent : world.http->Of("regVisit")) n += sent.form.Get("scene") == scene;
        return n;
    }
    // Presses a button the player could see. A failed ASSERT leaves only this helper, so the
    // calling test runs on after it. The short run at the end lets the scripted answer arrive
    // before the test looks at the result.
    void Tap(int n, const std::string& button) {
        lp::GameObject* object = Row(n)->Find("Buttons/" + button);
        ASSERT_TRUE(object && object->activeSelf()) << button;
        object->GetComponent<lp::Button>()->Invoke();
        world.Run(0.2);
    }
};

// Each table row gives the server's fields and the parts that must be visible. The speed-up needs
// a running task of kind 5 or 6 with fewer than 3 accelerations, the limit set in
// TaskWorld::SetUp. The claim needs a completion text as well as 0 seconds left: "ended" has both,
// while "waiting" has a blank completion and so offers nothing but its time.
TEST_F(TaskList, EachRowShowsTheStateOfItsTaskAndTheBadgeCountsTheWaitingOnes) {
    const struct {
        const char* state;
        TaskRecord task;
        bool start, claim, speedUp, time;
    } rows[] = {
        {"available", {.id = 11, .type = 5}, true, false, false, true},
        {"running kind 5",
         {.id = 12, .type = 5, .activated = 1, .completion = "x", .left = 90},
         false,
         false,
         true,
         true},
        {"running at the limit",
         {.id = 13, .type = 6, .activated = 1, .accelerations = 3, .completion = "x", .left = 90},
         false,
         false,
         false,
         true},
        {"running kind 4",
         {.id = 14, .type = 4, .activated = 1, .completion = "x", .left = 90},
         false,
         false,
         false,
         true},
        {"ended",
         {.id = 15, .type = 5, .activated = 1, .completion = "x", .left = 0},
         false,
         true,
         false,
         false},
        {"waiting", {.id = 16, .activated = 1, .left = 0}, false, false, false, true},
        {"claimed", {.id = 17, .activated = 1, .received = 1, .completion = "x"}, false, false, false, true},
    };
    std::vector<TaskRecord> tasks;
    for (const auto& row : rows) tasks.push_back(row.task);
    ShowList(tasks);
    // Row names count from 1 and the table from 0, hence rows[n - 1].
    for (int n = 1; n <= static_cast<int>(std::size(rows)); ++n) {
        const auto& row = rows[n - 1];
        SCOPED_TRACE(row.state);
        ASSERT_TRUE(Shown(n, ""));
        EXPECT_EQ(Shown(n, "Buttons/Start"), row.start);
        EXPECT_EQ(Shown(n, "Buttons/GetPresent"), row.claim);
        EXPECT_EQ(Shown(n, "Buttons/SpeedTime"), row.speedUp);
        EXPECT_EQ(Shown(n, "TimeValue"), row.time);
    }
    EXPECT_TRUE(Row(999)) << "the spacer ends the list";
    EXPECT_FALSE(Shown(999, "Buttons"));
    // Not claimed and at 0 seconds: the available, the ended and the waiting one.
    EXPECT_EQ(PlayerPrefsSafe::GetInt(TaskConst::CountTask), 3);

    // A refused reload keeps the rows; an empty list removes them and stores 0.
    world.http->Answer("getUserTasks", TasksAnswer({}, 0));
    // Both answers below carry an empty data array, so the status alone decides between keeping
    // the old rows and clearing them.
    List()->UpdateTaskComplete();
    world.Run(0.2);
    EXPECT_TRUE(Row(1));
    EXPECT_TRUE(shell.list->Find("NoContent")->activeSelf());
    world.http->Answer("getUserTasks", TasksAnswer({}));
    List()->UpdateTaskComplete();
    world.Run(0.2);
    EXPECT_FALSE(Row(1));
    EXPECT_TRUE(shell.list->Find("NoContent")->activeSelf());
    EXPECT_EQ(PlayerPrefsSafe::GetInt(TaskConst::CountTask), 0);
}

// Both records carry the same server name, so row 1 shows that a title in TasksPanel wins over it,
// and row 2 that the name is used when the icon has no title. The picture falls back to the
// general task sprite in that case.
TEST_F(TaskList, AKindThisBuildDoesNotKnowShowsTheServersName) {
    ShowList({{.id = 1}, {.id = 2, .icon = "task_from_a_later_server"}});
    EXPECT_EQ(Row(1)->Find("Name")->GetComponent<lp::Text>()->text(),
              lp::Services::Localization().Get("TasksPanel", "task_sort_papers"));
    EXPECT_EQ(Row(2)->Find("Name")->GetComponent<lp::Text>()->text(), "Server name");
    EXPECT_EQ(Row(2)->Find("StatusIcon")->GetComponent<lp::Image>()->sprite(), "HomeScene/TaskPanel/task");
}

// Parts that are zero are dropped and each shown part ends with a space: 3725 is 1 * 3600 + 2 * 60
// + 5, and 60 gives minutes alone. Hours are not folded into days, so 90000 stays 25 hours. Zero
// and negative times give an empty text.
TEST(TaskTimerText, ShowsHoursMinutesAndSecondsAboveZero) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {3725, "1H 2M 5S "}, {60, "1M "}, {59, "59S "}, {90000, "25H "}, {0, ""}, {-4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPLoadTasks::TimerText(c.seconds, "H", "M", "S"), c.text) << c.seconds;
    // The number must fill everything after "Task_"; a missing number, a letter behind the digits
    // or another prefix gives no row.
    EXPECT_EQ(TPLoadTasks::RowNumber("Task_12"), 12);
    for (const char* name : {"Task_", "Task_x", "Row_1", "Task_1a"})
        EXPECT_FALSE(TPLoadTasks::RowNumber(name)) << name;
}

// The list itself has to notice the end of the task. The server sent 3 seconds left, and the two
// runs add up to 3.1 seconds, so the claim must appear without another getUserTasks.
TEST_F(TaskList, ARunningRowCountsDownAndOffersTheClaimWithoutAReload) {
    ShowList({{.id = 5, .type = 1, .seconds = 300, .activated = 1, .completion = "x", .left = 3}});
    const std::size_t loads = Sent("getUserTasks");
    const std::string start = Row(1)->Find("TimeValue")->GetComponent<lp::Text>()->text();
    EXPECT_FALSE(Shown(1, "Buttons/GetPresent"));
    world.Run(1.5);
    EXPECT_NE(Row(1)->Find("TimeValue")->GetComponent<lp::Text>()->text(), start) << "the timer moves";
    world.Run(1.6);
    EXPECT_TRUE(Shown(1, "Buttons/GetPresent"));
    EXPECT_FALSE(Shown(1, "TimeValue"));
    EXPECT_FALSE(Shown(1, "TimeIcon"));
    // The stored record must reach 0 too, not just the texts on the row. The key is the row number
    // 1, while the task's id is 5.
    EXPECT_EQ(List()->TasksData->at(1).execution_seconds, 0);
    EXPECT_EQ(Sent("getUserTasks"), loads);
}

// Back from the background, the list shows the server's times again; going to the background
// asks for nothing.
TEST_F(TaskList, TheListReloadsWhenTheGameComesBackToTheForeground) {
    ShowList({{.id = 5, .type = 1, .seconds = 300, .activated = 1, .completion = "x", .left = 300}});
    const std::size_t loads = Sent("getUserTasks");
    world.http->Answer(
        "getUserTasks",
        TasksAnswer({{.id = 5, .type = 1, .seconds = 40, .activated = 1, .completion = "x", .left = 40}}));
    world.engine->SetPaused(true);
    world.Frame();
    EXPECT_EQ(Sent("getUserTasks"), loads);
    world.engine->SetPaused(false);
    world.Run(0.2);
    EXPECT_EQ(Sent("getUserTasks"), loads + 1);
    // Some of the 0.2 seconds may already have been counted down after the reload, so the check
    // allows less than 40.
    EXPECT_LE(List()->TasksData->at(1).execution_seconds, 40);
}

// Status 1 reloads the list, -5 shows the TaskInProgress note, and the other two refusals do
// neither.
TEST_F(TaskList, StartingATaskCountsItDownOrSaysWhyNot) {
    const struct {
        int status;
        bool reloads;
        bool inProgress;
    } cases[] = {{1, true, false}, {-5, false, true}, {-2, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ShowList({{.id = 7, .type = 6, .seconds = 600}});
        // An earlier case may have left the note visible, which would hide whether this case
        // showed it.
        shell.body->Find("TaskInProgress")->SetActive(false);
        world.http->AnswerOnce("activateUserTask", StatusAnswer(c.status));
        const std::size_t loads = Sent("getUserTasks");
        Tap(1, "Start");
        EXPECT_EQ(world.http->Of("activateUserTask").back().form.Get("task_id"), "7");
        EXPECT_EQ(Sent("getUserTasks"), loads + (c.reloads ? 1 : 0));
        EXPECT_EQ(shell.body->Find("TaskInProgress")->activeSelf(), c.inProgress);
        // Hiding the panel lets the next ShowList switch it on again and load the list afresh for
        // the next case.
        shell.panel->SetActive(false);
        world.Frame();
    }
    EXPECT_EQ(Visits("scene_button_begin"), std::size(cases)) << "each press is reported";
    // The spacer's buttons send nothing.
    const std::size_t sent = Sent("activateUserTask");
    // The handler is called directly, because the spacer's Buttons object is hidden and Tap is
    // meant for visible buttons.
    Row(999)->GetComponent<TPButtonsEvent>()->StartTask();
    world.Run(0.2);
    EXPECT_EQ(Sent("activateUserTask"), sent);
}

// Three presses cover a refusal, a success and a lost connection. The standing list answer still
// holds both tasks after the reload, so row 2 can be pressed again at the end.
TEST_F(TaskList, AClaimBooksOnTheServerAddsTheExperienceHereAndReloads) {
    ShowList({{.id = 9, .activated = 1, .completion = "x", .left = 0, .experience = 40},
              {.id = 10, .activated = 1, .completion = "x", .left = 0, .experience = 40}});
    world.http->AnswerOnce("receiveTaskReward", StatusAnswer(-11));
    const std::size_t loads = Sent("getUserTasks");
    Tap(2, "GetPresent");
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerExperience, 0) << "-11 changes nothing";
    EXPECT_EQ(Sent("getUserTasks"), loads);
    EXPECT_TRUE(Row(2)->Find("Buttons/GetPresent")->GetComponent<lp::Button>()->interactable());

    world.http->AnswerOnce("receiveTaskReward", StatusAnswer(1));
    const std::size_t polls = Sent("getUserServerSideOperations");
    Tap(1, "GetPresent");
    EXPECT_EQ(world.http->Of("receiveTaskReward").back().form.Get("task_id"), "9");
    EXPECT_EQ(Sent("getUserServerSideOperations"), polls + 1) << "the booked money is fetched";
    // The 40 points come from the claimed task and are added locally. Sending addUserExperience as
    // well would count them twice on the server.
    EXPECT_EQ(PlayerAssetManagement::Instance().PlayerExperience, 40);
    EXPECT_EQ(Sent("addUserExperience"), 0u) << "the server counted it with the claim";
    EXPECT_EQ(Sent("getUserTasks"), loads + 1);

    // No answer: the connection error, and the button waits for the next list.
    world.http->Fail("receiveTaskReward");
    Tap(2, "GetPresent");
    EXPECT_FALSE(Row(2)->Find("Buttons/GetPresent")->GetComponent<lp::Button>()->interactable());
    EXPECT_EQ(Visits("scene_button_collect"), 3u) << "each press is reported";
}

// The task id is fixed when the advert is offered: the press on row 1 belongs to task 21, and a
// later request for 22 must neither replace it nor add a second call.
TEST_F(TaskList, TheAdvertSpeedsUpTheTaskWhoseVideoWasWatched) {
    ShowList({{.id = 21, .type = 5, .activated = 1, .completion = "x", .left = 900},
              {.id = 22, .type = 6, .activated = 1, .accelerations = 2, .completion = "x", .left = 900}});
    // The reward handler is shared by the whole program, so one left from elsewhere would make the
    // check after the press pass by itself.
    AppodealInitialization::EndAdsRewardEvent({});
    Tap(1, "SpeedTime");
    ASSERT_TRUE(AppodealInitialization::HasEndAdsRewardEvent());
    AdsTask::SpeedUpTask(22);  // another row's press meanwhile
    world.http->AnswerOnce("accelerateUserTask", StatusAnswer(1));
    const std::size_t loads = Sent("getUserTasks");
    AppodealInitialization::Instance().OnRewardedVideoFinished(1, "");
    world.Run(0.2);
    ASSERT_EQ(Sent("accelerateUserTask"), 1u);
    EXPECT_EQ(world.http->Of("accelerateUserTask")[0].form.Get("task_id"), "21");
    EXPECT_EQ(Sent("getUserTasks"), loads + 1) << "the list shows the server's new time";

    // At the limit the press offers no advert.
    List()->TasksData->at(2).acceleration_count = 3;
    Tap(2, "SpeedTime");
    EXPECT_FALSE(AppodealInitialization::HasEndAdsRewardEvent());
}

}  // namespace
