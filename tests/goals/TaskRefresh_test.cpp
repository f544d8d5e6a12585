// The task panel's refresh of the tasks: on showing when the moment is blank or past, with its
// bounded retries 3 s apart; the header's countdown that starts one refresh when the moment
// passes; the paid refresh for diamonds; and the list in front of or behind the other sheets.
#include "core/ResourcePopupLinks.h"
#include "goals/TaskConst.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "player/ChangesActiveTaskView.h"
#include "tests/goals/TaskWorld.h"

namespace {

using tasktest::PlayerAnswer;
using tasktest::StatusAnswer;
using tasktest::TaskRecord;
using tasktest::TasksAnswer;

// Follows the refresh cycle through its requests: refreshUserTasks, then getUser for the next
// moment, then getUserTasks for the list. Tests script the answers, show the panel and compare
// request counts and times, where a missing or an extra request shows a broken cycle.
class TaskRefresh : public tasktest::TaskWorld {
 protected:
    // The base class builds the panel first. One available task is the standing list answer, so a
    // cycle that succeeds has a row to show; the panel is not shown here, which leaves each test
    // free to set the moment and the answers beforehand.
    void SetUp() override {
        TaskWorld::SetUp();
        world.http->Answer("getUserTasks", TasksAnswer({{.id = 1}}));
    }
    TaskMainView* Header() const { return shell.list->Find("TaskHeader")->GetComponent<TaskMainView>(); }
    // Send times in the order of sending, for checking the gaps between retries.
    std::vector<double> TimesOf(const std::string& method) const {
        std::vector<double> times;
        for (const auto& sent : world.http->Of(method)) times.push_back(sent.time);
        return times;
    }
};

// No moment is set, which counts as due. The moment from the account record must be stored, or the
// next showing would refresh again.
TEST_F(TaskRefresh, ABlankMomentRefreshesOnShowingThenLoadsWithTheNewMoment) {
    const std::string next = MomentIn(86400);
    world.http->Answer("refreshUserTasks", StatusAnswer(1));
    world.http->Answer("getUser", PlayerAnswer(1, next));
    Show();
    ASSERT_EQ(Sent("refreshUserTasks"), 1u) << "showing the list and its header starts one cycle";
    // The free refresh sends "0" here and the paid one sends "1".
    EXPECT_EQ(world.http->Of("refreshUserTasks")[0].form.Get("forced"), "0");
    EXPECT_EQ(PlayerAssetManagement::Instance().nextTasksRefreshing, next);
    EXPECT_GE(Sent("getUserTasks"), 1u);
    EXPECT_TRUE(Row(1));
    EXPECT_FALSE(shell.list->Find("TaskHeader/Timer")->GetComponent<lp::Text>()->text().empty());
}

// One first try and three retries make 4 requests, at about 0, 3, 6 and 9 seconds. The run of 15
// seconds leaves room for a fifth at 12, so an unbounded retry would be caught.
TEST_F(TaskRefresh, RefusalsAreTriedAgainThreeTimesThreeSecondsApart) {
    world.http->Answer("refreshUserTasks", StatusAnswer(0));
    Show();
    world.Run(15);
    const std::vector<double> times = TimesOf("refreshUserTasks");
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 3.0, 0.1);
    EXPECT_EQ(ErrorsWith(TaskLogic::kGiveUp), 1);
    EXPECT_EQ(Sent("getUserTasks"), 0u) << "the list is not loaded by a cycle that gave up";
}

// The refresh has already succeeded on the server, so only the failed step is repeated. The
// one-time refusal is used up first and the standing answer serves the retry; 4 seconds cover one
// wait of 3.
TEST_F(TaskRefresh, AnAccountRecordRefusedAfterTheRefreshIsAskedForAgainAlone) {
    world.http->Answer("refreshUserTasks", StatusAnswer(1));
    world.http->AnswerOnce("getUser", PlayerAnswer(0, ""));
    world.http->Answer("getUser", PlayerAnswer(1, MomentIn(600)));
    Show();
    world.Run(4);
    EXPECT_EQ(Sent("refreshUserTasks"), 1u);
    EXPECT_EQ(Sent("getUser"), 2u);
    EXPECT_TRUE(Row(1));
}

// The due check reads the device clock, so Pass is used to move it along with play time. The first
// Pass goes beyond the moment 1 second ahead, and the second shows that the countdown does not
// fire again once the new moment is stored.
TEST_F(TaskRefresh, TheCountdownStartsExactlyOneRefreshOnceTheMomentPasses) {
    PlayerAssetManagement::Instance().nextTasksRefreshing = MomentIn(1);
    world.http->Answer("refreshUserTasks", StatusAnswer(1));
    // The server's new moment is a day on.
    world.http->Answer("getUser", PlayerAnswer(1, MomentIn(86400)));
    Show();
    EXPECT_EQ(Sent("refreshUserTasks"), 0u);
    EXPECT_EQ(Sent("getUserTasks"), 1u) << "not due: the list loads at once";
    Pass(3);
    EXPECT_EQ(Sent("refreshUserTasks"), 1u);
    EXPECT_FALSE(Header()->IsUpdateTask()) << "the new moment lies ahead";
    Pass(3);
    EXPECT_EQ(Sent("refreshUserTasks"), 1u);
}

// The fee is 10 diamonds, set in TaskWorld::SetUp, so 5 are too few and 50 are enough. The moment
// lies an hour ahead to keep the free refresh out of the counts.
TEST_F(TaskRefresh, ThePaidRefreshNeedsTheFeeAndFetchesWhatTheServerBooked) {
    PlayerAssetManagement::Instance().nextTasksRefreshing = MomentIn(3600);
    Show();
    lp::Canvas* canvas = shell.panel->GetComponent<lp::Canvas>();
    EXPECT_EQ(canvas->sortingOrder(), TPLoadTasks::kFrontOrder);

    // Too few diamonds: nothing is sent, the list goes behind and the missing-diamonds sheet opens.
    int missing = 0;
    // The link is shared beyond this test and the replacement refers to a local counter, so the
    // saved one must be put back before the counter goes out of scope.
    auto saved = ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow;
    ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow = [&missing] { ++missing; };
    PlayerAssetManagement::Instance().PlayerDiamonds = 5;
    Header()->PaidRefreshTask();
    world.Run(0.2);
    EXPECT_EQ(Sent("refreshUserTasks"), 0u);
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(canvas->sortingOrder(), TPLoadTasks::kBackOrder);
    ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow = saved;

    PlayerAssetManagement::Instance().PlayerDiamonds = 50;
    const std::string next = MomentIn(86400);
    world.http->AnswerOnce("refreshUserTasks", StatusAnswer(0));
    Header()->PaidRefreshTask();
    world.Run(0.2);
    EXPECT_TRUE(Header()->RefreshTaskButton->interactable()) << "usable again after a refusal";
    // A refused refresh stops before the account record is asked for.
    EXPECT_EQ(Sent("getUser"), 0u);

    world.http->AnswerOnce("refreshUserTasks", StatusAnswer(1));
    world.http->Answer("getUser", PlayerAnswer(1, next));
    // Showing the panel has already loaded the list, so the checks below compare with the counts
    // taken just before the press.
    const std::size_t loads = Sent("getUserTasks"), polls = Sent("getUserServerSideOperations");
    Header()->PaidRefreshTask();
    world.Run(0.2);
    EXPECT_EQ(world.http->Of("refreshUserTasks").back().form.Get("forced"), "1");
    EXPECT_EQ(Sent("getUserTasks"), loads + 1);
    EXPECT_EQ(Sent("getUserServerSideOperations"), polls + 1) << "the fee comes as a booking";
    EXPECT_EQ(PlayerAssetManagement::Instance().nextTasksRefreshing, next);
    EXPECT_TRUE(Header()->RefreshTaskButton->interactable());
}

// Only a moment strictly before now is due: at 12:00:00 the moment 11:59:59 is due and 12:00:00 is
// not. Text that cannot be read as a time counts as due, like a blank one.
TEST(TaskRefreshDue, BlankUnreadableAndPastMomentsAreDue) {
    auto clock = std::make_shared<lp::ManualClock>(*lp::DateTime::FromParts(2026, 12, 29, 12, 0, 0));
    lp::Services::SetClock(clock);
    const struct {
        const char* moment;
        bool due;
    } cases[] = {
        {"", true},
        {"   ", true},
        {"soon", true},
        {"2026-12-29 11:59:59", true},
        {"2026-12-29 12:00:00", false},
        {"2026-12-29 12:00:01", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TaskLogic::CheckRefreshTask(c.moment), c.due) << c.moment;
    // Removes the manual clock from the shared services, so that later tests do not run on it.
    lp::Services::Reset();
}

}  // namespace

namespace {

// The list comes to the front only while its sheet is open and nothing covers it.
TEST_F(TaskRefresh, TheListComesToTheFrontOnlyWhenNothingCoversIt) {
    PlayerAssetManagement::Instance().nextTasksRefreshing = MomentIn(3600);
    Show();
    // The view that decides the order is wired by hand: the real sheet, a help panel made for this
    // test, and a callback that passes the decision to the list.
    lp::GameObject* holder = lp::GameObject::Create("HomeServices");
    auto* view = holder->AddComponent<ChangesActiveTaskView>();
    view->_taskSheet = shell.sheet;
    auto* help = lp::GameObject::Create("Help")->AddComponent<lp::CanvasGroup>();
    view->_helpPanel = help;
    lp::Ref<TPLoadTasks> list = List();
    view->_changesActiveTask = [list](bool front) { list->ChangesActiveTask(front); };
    lp::Canvas* canvas = shell.panel->GetComponent<lp::Canvas>();
    // A help panel at half alpha already counts as covering the list, and a closed sheet keeps it
    // behind even when no help is visible.
    const struct {
        bool sheetOpen;
        float helpAlpha;
        int order;
    } cases[] = {{true, 0.0f, TPLoadTasks::kFrontOrder},
                 {true, 0.5f, TPLoadTasks::kBackOrder},
                 {false, 0.0f, TPLoadTasks::kBackOrder}};
    for (const auto& c : cases) {
        view->CloseTask();
        shell.sheet->IsOpen(c.sheetOpen);
        help->SetAlpha(c.helpAlpha);
        // The sheet and the alpha are set before this call, since the canvas order is expected to
        // follow from their present state.
        view->CheckExitInBlock();
        EXPECT_EQ(canvas->sortingOrder(), c.order) << c.sheetOpen << " " << c.helpAlpha;
    }
}

}  // namespace
