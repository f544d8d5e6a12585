// An IQ test played on the sheet: attempts and their restore, points by the time left, rising
// rewards paid once, hint prices, records, resuming and the ends.

#include <gtest/gtest.h>

#include <string>

#include "core/ConvertTime.h"
#include "core/GameSettings.h"
#include "tests/development/IQWorld.h"

namespace {

using iqtest::IQWorld;
using iqtest::LoadPool;

// Gives a moment relative to the game's clock in the text form the attempts restore is stored in.
// Negative seconds give a moment that has already passed.
std::string FromNow(double seconds) {
    return ConvertTime::MomentText(GameSettings::getTimeValue().AddSeconds(seconds));
}

// The inverse of FromNow. The text must be a valid moment, since the parsed result is dereferenced
// unchecked; a moment in the past gives a negative number.
double SecondsTo(const std::string& moment) {
    return (*ConvertTime::ParseMoment(moment) - GameSettings::getTimeValue()).TotalSeconds();
}

// The wait is 1200 seconds and each caught-up attempt moves the old moment by one wait. From -3000
// the first attempt moves it to -1800 and the second to -600, where it stays, because three
// attempts are reached although that moment has passed too.
TEST(IQRun, MissedRestoresAreCaughtUpFromTheOldMomentUpToThree) {
    IQWorld world;
    IQWorld::Assets().PlayerIqAttempts = 1;
    IQWorld::Assets().IqAttemptsRestore(FromNow(-3000));
    world.Open();
    EXPECT_EQ(IQWorld::Assets().PlayerIqAttempts, 3);
    EXPECT_NEAR(SecondsTo(IQWorld::Assets().IqAttemptsRestore()), -600, 1);
    EXPECT_FALSE(world.Shown("Preview/TimerBlock"));
    EXPECT_EQ(world.Text("Preview/AttemptsCount"), "3");

    // Below three the timer counts down to the next one.
    IQWorld::Assets().PlayerIqAttempts = 2;
    // The extra half second absorbs the frames that run before the text is read, so it still
    // rounds down to 75 seconds.
    IQWorld::Assets().IqAttemptsRestore(FromNow(75.5));
    world.game.RunFrames(2);
    EXPECT_TRUE(world.Shown("Preview/TimerBlock"));
    EXPECT_EQ(world.Text("Preview/TimerBlock/TimerText"), "01:15");
}

// Starting with three attempts sets a full wait of 1200 seconds even if an older moment was
// stored. Starting with four leaves three, so no wait is needed and the stored moment stays
// untouched.
TEST(IQRun, AStartTakesOneAttemptAndFromThreeStartsTheRestoreWait) {
    const struct {
        int attempts;
        bool restoreSet;
        int left;
        bool waitRestarts;
    } rows[] = {{3, false, 2, true}, {3, true, 2, true}, {4, true, 3, false}, {2, false, 1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.attempts);
        IQWorld world;
        LoadPool({{1, 60, 120}});
        IQWorld::Assets().PlayerIqAttempts = row.attempts;
        // 300 seconds lies ahead, so opening the sheet restores nothing, and it is far enough from
        // 1200 to tell a kept moment from a restarted one.
        const std::string old = FromNow(300);
        if (row.restoreSet) IQWorld::Assets().IqAttemptsRestore(old);
        world.Open();
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "Preview/StartButton"));
        EXPECT_EQ(IQWorld::Assets().PlayerIqAttempts, row.left);
        ASSERT_TRUE(IQWorld::Saved().has_value());
        EXPECT_TRUE(world.Shown("Running"));
        EXPECT_FALSE(world.Shown("Preview"));
        if (row.waitRestarts)
            EXPECT_NEAR(SecondsTo(IQWorld::Assets().IqAttemptsRestore()), 1200, 1);
        else
            EXPECT_EQ(IQWorld::Assets().IqAttemptsRestore(), old);
    }
}

// Two refusals with different results: no attempts shows its own window, while an empty pool
// leaves the preview up.
TEST(IQRun, WithoutAttemptsOrQuestionsNoTestStarts) {
    IQWorld world;
    LoadPool({{1, 60, 120}});
    IQWorld::Assets().PlayerIqAttempts = 0;
    // The next restore must lie in the future, or opening the sheet would hand out an attempt and
    // the start would succeed.
    IQWorld::Assets().IqAttemptsRestore(FromNow(600));
    world.Open();
    world.Controller()->StartIQTest();
    EXPECT_FALSE(IQWorld::Saved().has_value());
    EXPECT_TRUE(world.Shown("NotEnoughAttempts"));

    // An empty array is a valid table and replaces the questions, unlike text that is no array,
    // which is refused and changes nothing.
    ASSERT_TRUE(LoadIQData::GetQuestionData("[]"));
    IQWorld::Assets().PlayerIqAttempts = 3;
    world.Controller()->StartIQTest();
    EXPECT_FALSE(IQWorld::Saved().has_value());
    // The question has to be found before the attempt is taken; the other way round, an empty pool
    // would cost the player an attempt.
    EXPECT_EQ(IQWorld::Assets().PlayerIqAttempts, 3) << "nothing taken";
    EXPECT_TRUE(world.Shown("Preview"));
}

// Points per second are cut to a whole number before they are multiplied. 120 / 60 is 2, and 2 *
// 30.6 gives 61. 50 / 60 is cut to 0, so that answer scores nothing; without the cut it would
// score about 25.
TEST(IQRun, ARightAnswerScoresTheSecondsLeftAndOnlyWorthwhileAnswersOpenTheRewardWindow) {
    const struct {
        double points;
        int scored;
        bool window;
    } rows[] = {{120, 61, true}, {50, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        IQWorld world;
        LoadPool({{1, 60, row.points}});
        IQWorld::Assets().PlayerIqAttempts = 3;
        world.Open();
        world.Controller()->StartIQTest();
        // The question began a second after it was made: 30.6 s are left after 30.4 s.
        world.Pass(30.4);
        EXPECT_EQ(world.Text("Running/TimerIcon/SecondsLeft"), "30");
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "Running/Answers/Answer_1"));
        world.Pass(1.02);
        ASSERT_TRUE(IQWorld::Saved().has_value());
        EXPECT_EQ(IQWorld::Saved()->allPoint, row.scored);
        EXPECT_EQ(world.Shown("RewardWindow"), row.window);
        // Without a window the next question follows at once.
        EXPECT_EQ(IQWorld::Saved()->countQuestion, row.window ? 1 : 2);
        // The test is not active while the reward window waits for the player, although its data
        // stays saved.
        EXPECT_EQ(IQWorld::Saved()->isActiveIqTest, !row.window);
    }
}

// Follows two rewards from the answer to the balance. The first right answer pays 100 to 199 money
// and no experience, the second 200 to 299 money and 10 to 19 experience.
TEST(IQRun, RightAnswersPayRisingRewardsEachExactlyOnce) {
    IQWorld world;
    LoadPool({{1, 60, 120}, {2, 60, 120}});
    IQWorld::Assets().PlayerIqAttempts = 3;
    world.Open();
    world.Controller()->StartIQTest();
    const struct {
        int moneyFrom;
        int expFrom;
        int expTo;
    } rows[] = {{100, 0, 0}, {200, 10, 19}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.moneyFrom);
        // Both balances are read afresh for each row, since the previous row has already paid into
        // them.
        const int money = IQWorld::Assets().PlayerMoney;
        const double exp = IQWorld::Assets().PlayerExperience;
        world.Running()->AnswerIQTest(1);
        // A second press of the same question counts for nothing.
        world.Running()->AnswerIQTest(1);
        // A wrong answer after the right one must be ignored too, otherwise it could replace the
        // reward with a retry offer.
        world.Running()->AnswerIQTest(2);
        world.Pass(1.02);
        ASSERT_TRUE(world.Shown("RewardWindow"));
        // A copy, because the saved test changes when the player goes on and the drawn amounts are
        // still needed below.
        const UserIQTestRunningData test = *IQWorld::Saved();
        EXPECT_GE(test.rewardMoney, row.moneyFrom);
        EXPECT_LE(test.rewardMoney, row.moneyFrom + 99);
        EXPECT_GE(test.rewardExp, row.expFrom);
        EXPECT_LE(test.rewardExp, row.expTo);
        EXPECT_EQ(world.Shown("RewardWindow/ExpBlock"), test.rewardExp != 0);
        EXPECT_EQ(IQWorld::Assets().PlayerMoney, money) << "paid once the window has been up 0.3 s";
        world.Pass(0.32);
        EXPECT_EQ(IQWorld::Assets().PlayerMoney, money + test.rewardMoney);
        EXPECT_DOUBLE_EQ(IQWorld::Assets().PlayerExperience, exp + test.rewardExp);
        // Reopening between questions shows the window again and pays nothing more, nor does
        // the fallback.
        world.Close();
        world.Open();
        EXPECT_TRUE(world.Shown("RewardWindow"));
        // Six seconds covers the five second fallback, so a reward still held after the window had
        // paid it would be paid again here.
        world.Pass(6);
        EXPECT_EQ(IQWorld::Assets().PlayerMoney, money + test.rewardMoney);
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RewardWindow/NextButton"));
        EXPECT_FALSE(world.Shown("RewardWindow"));
        EXPECT_TRUE(IQWorld::Saved()->isActiveIqTest);
    }
    EXPECT_EQ(IQWorld::Saved()->countRightAnswer, 2);
    // The third question is already up although the pool holds two, so questions are drawn again
    // within one test.
    EXPECT_EQ(IQWorld::Saved()->countQuestion, 3);
}

// The holder keeps one unpaid reward at a time. Adding the second pays the first, which gives 100.
// The second waits for the fallback, which comes between 4.9 and 5.1 seconds after it was added
// and brings the total to 300.
TEST(IQRun, AnUnpaidRewardIsPaidWhenANewerOneArrivesOrByTheFallback) {
    IQWorld world;
    IQPanelAddPlayerReward& holder = IQPanelAddPlayerReward::Instance();
    holder.AddRewardNextTo({100, 0, 0, 0});
    holder.AddRewardNextTo({200, 0, 0, 0});
    EXPECT_EQ(IQWorld::Assets().PlayerMoney, 100);
    world.game.Run(4.9);
    EXPECT_EQ(IQWorld::Assets().PlayerMoney, 100);
    world.game.Run(0.2);
    EXPECT_EQ(IQWorld::Assets().PlayerMoney, 300);
    // Nothing is held any more, so asking for the reward again must pay nothing.
    holder.GetRewardNextTo();
    EXPECT_EQ(IQWorld::Assets().PlayerMoney, 300);
}

// The price belongs to the test and not to the question: it goes 10, 20, 40 while the same single
// question keeps coming back. An opened hint lasts for its question, so the next round has to buy
// it again.
TEST(IQRun, HintsDoubleInPriceThroughTheTest) {
    IQWorld world;
    LoadPool({{1, 60, 120, 3, true}});
    IQWorld::Assets().PlayerIqAttempts = 3;
    IQWorld::Assets().PlayerDiamonds = 100;
    world.Open();
    world.Controller()->StartIQTest();
    for (int price : {10, 20}) {
        SCOPED_TRACE(price);
        ASSERT_TRUE(world.Shown("Running/Hints/BuyHint"));
        EXPECT_EQ(world.Text("Running/Hints/BuyHint/Price"), std::to_string(price));
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "Running/Hints/BuyHint"));
        ASSERT_TRUE(world.Shown("HintConfirmation"));
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "HintConfirmation/ConfirmButton"));
        EXPECT_FALSE(world.Shown("HintConfirmation"));
        EXPECT_FALSE(world.Shown("Running/Hints/BuyHint"));
        EXPECT_EQ(world.Text("Running/Hints/Help/Text"), "Hint of question 1");
        // The hint has 18 characters, below the limit of 20, so it appears whole and still gets
        // its dots.
        EXPECT_EQ(world.Text("Running/Hints/HintActive/HintsActive"), "Hint of question 1...");
        // A bought hint is not sold twice.
        world.Controller()->BuyHint();
        world.Running()->AnswerIQTest(1);
        world.Pass(1.02);
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RewardWindow/NextButton"));
    }
    // 100 - 10 - 20 leaves 70; a second sale in either round would have lowered this further.
    EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, 70);
    EXPECT_EQ(IQWorld::Saved()->priceHint, 40);
    EXPECT_EQ(world.Text("Running/Hints/BuyHint/Price"), "40");

    // One diamond short of the price of 40: nothing is taken, the hint stays shut and the missing
    // diamonds are reported.
    IQWorld::Assets().PlayerDiamonds = 39;
    world.Controller()->BuyHint();
    EXPECT_EQ(world.missingDiamonds, 1);
    EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, 39);
    EXPECT_FALSE(IQWorld::Saved()->isOpenHints);
}

// The total of 122 is compared with an IQ of 0 and with one of exactly 122. The equal total is no
// record: it pays nothing, sends nothing and ends in the ordinary window.
TEST(IQRun, OnlyATotalAboveTheIQIsARecordThatPaysAndReachesTheServer) {
    const struct {
        int iq;
        bool record;
    } rows[] = {{0, true}, {122, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iq);
        IQWorld world;
        world.http->Answer("setUserACategoryProgress", R"({"status":1})");
        world.http->Answer("getUserACategoryProgress",
                           R"({"status":1,"data":[{"acategory_id":19,"value":122}]})");
        PlayerPrefsSafe::SetString("PlayerUID", "uid-1");
        LoadPool({{1, 60, 120}});
        IQWorld::Assets().PlayerIqAttempts = 3;
        IQWorld::Assets().PlayerIQ(row.iq);
        world.Open();
        world.Controller()->StartIQTest();
        // A question begins one second after it is made, so an immediate answer has 61 seconds
        // left of 60, and at 2 points a second that is 122.
        world.Running()->AnswerIQTest(1);  // 61 s left: 122 points
        world.Pass(1.02);
        ASSERT_EQ(IQWorld::Saved()->allPoint, 122);
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RewardWindow/LeaveButton"));
        ASSERT_TRUE(world.Shown("LeaveConfirmation"));
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "LeaveConfirmation/ConfirmButton"));
        world.Pass(0.4);
        EXPECT_FALSE(IQWorld::Saved().has_value());
        EXPECT_TRUE(world.Shown("Preview"));
        EXPECT_EQ(world.Shown("NewRecord"), row.record);
        EXPECT_EQ(world.Shown("NotRightAnswer"), !row.record);
        EXPECT_EQ(IQWorld::Assets().PlayerIQ(), 122);
        EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, row.record ? 25 : 0);
        // The start takes one of three attempts. The record then adds five, which makes 7 and
        // shows that this reward may go above three.
        EXPECT_EQ(IQWorld::Assets().PlayerIqAttempts, row.record ? 7 : 2);
        const auto sent = world.http->SentFor("setUserACategoryProgress");
        // The count must be asserted before sent[0] is read, since the list is empty without a
        // record.
        ASSERT_EQ(sent.size(), row.record ? 1u : 0u);
        if (row.record) {
            EXPECT_EQ(sent[0].form.Get("acategory_id"), "19");
            EXPECT_EQ(sent[0].form.Get("acategory_value"), "122");
            EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "IQ_Test Progress_Iq_Value: 122"), 1);
        }
    }
}

// A test can't be resumed once its time is over or while a retry offer was open. In both cases
// reopening the sheet ends it and shows the end of time over the preview, without bringing the
// offer back.
TEST(IQRun, ATestWhoseTimeRanOutOrWhoseRetryWasOpenEndsWhenTheSheetOpens) {
    for (bool wrong : {false, true}) {
        SCOPED_TRACE(wrong);
        IQWorld world;
        LoadPool({{1, 60, 120}, {2, 60, 120}});
        IQWorld::Assets().PlayerIqAttempts = 3;
        // Above anything this test can score, so the ending isn't taken for a record.
        IQWorld::Assets().PlayerIQ(500);
        world.Open();
        world.Controller()->StartIQTest();
        if (wrong) {
            world.Running()->AnswerIQTest(2);
            world.Pass(1.02);
            ASSERT_TRUE(world.Modals()->isActivePanel());
            world.Close();
        } else {
            world.Close();
            // 70 seconds is more than the 61 the question has, so its time runs out while the
            // sheet is closed.
            world.clock->Advance(70);
        }
        world.Open();
        EXPECT_FALSE(IQWorld::Saved().has_value());
        EXPECT_TRUE(world.Shown("EndTime"));
        EXPECT_TRUE(world.Shown("Preview"));
        EXPECT_FALSE(world.Modals()->isActivePanel());
        // Longer than the offer's five second countdown, so a timer left running from before the
        // close would have ended the test a second time by now.
        world.Pass(6);
        EXPECT_EQ(world.game.CountLog(lp::LogType::Info, "Open_data_allPoint"), 0) << "ended once";
    }
}

// The points of an earlier right answer must not change how the test ends: running out of time on
// the second question shows the end of time window, with the player's IQ and not the points of
// this test.
TEST(IQRun, TimeRunningOutAfterARewardedAnswerShowsTheEndOfTime) {
    IQWorld world;
    LoadPool({{1, 60, 120}});
    IQWorld::Assets().PlayerIqAttempts = 3;
    // 122 points stay far below 1000, so no record window takes the place of the one expected
    // here.
    IQWorld::Assets().PlayerIQ(1000);
    world.Open();
    world.Controller()->StartIQTest();
    world.Running()->AnswerIQTest(1);
    world.Pass(1.02);
    world.game.Tap(iqtest::kSheet + "RewardWindow/NextButton");
    ASSERT_TRUE(IQWorld::Saved()->isActiveIqTest);
    EXPECT_GT(IQWorld::Saved()->allPoint, 0);
    // One second more than the 61 the new question has.
    world.Pass(62);
    EXPECT_FALSE(IQWorld::Saved().has_value());
    EXPECT_TRUE(world.Shown("EndTime"));
    // The IQ is shown with a comma between the thousands.
    EXPECT_EQ(world.Text("EndTime/IQValue"), "1,000");
    // The new test starts straight from this window. Two of the three attempts are left at this
    // point, so the start isn't refused.
    ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "EndTime/AgainButton"));
    EXPECT_FALSE(world.Shown("EndTime"));
    EXPECT_TRUE(IQWorld::Saved().has_value()) << "another test";
}

// The same request to leave has two results. With a test saved it asks first and the sheet stays
// open; without one it closes the sheet.
TEST(IQRun, ASwipeDuringATestAsksBeforeLeavingAndWithoutOneTheLeaveButtonClosesTheSheet) {
    IQWorld world;
    LoadPool({{1, 60, 120}});
    IQWorld::Assets().PlayerIqAttempts = 3;
    world.Open();
    world.Controller()->StartIQTest();
    world.game.Drag("HomePanels/IQTestPanel/Panel/Wrapper/SwiperWrapper", {0, -500});
    // Gives the sheet time to close, so finding it open afterwards means the swipe was really held
    // back.
    world.game.Run(1.2);
    EXPECT_TRUE(world.shell.sheet->IsOpen());
    ASSERT_TRUE(world.Shown("LeaveConfirmation"));
    ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "LeaveConfirmation/CancelButton"));
    EXPECT_TRUE(IQWorld::Saved().has_value()) << "staying keeps the test";
    // Ends the test without asking, which sets up the case without a test below.
    world.Running()->EarlyExitInIQTest();
    EXPECT_FALSE(IQWorld::Saved().has_value());

    world.Part<ClosePanelIqTest>("")->OpenConformationLeavePanel();
    EXPECT_FALSE(world.Shown("LeaveConfirmation"));
    world.game.Run(1);
    EXPECT_FALSE(world.shell.sheet->IsOpen());
}

// The price is 10. Exactly 10 diamonds is enough and 9 is not. The first row goes from 5 to 6
// attempts, so the limit of three applies to restored attempts and not to bought ones.
TEST(IQRun, AnAttemptIsBoughtForTheSettingsPriceWithoutAnUpperLimit) {
    const struct {
        int diamonds;
        int attempts;
        bool bought;
    } rows[] = {{10, 5, true}, {9, 0, false}, {100, 3, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.diamonds);
        IQWorld world;
        IQWorld::Assets().PlayerDiamonds = row.diamonds;
        IQWorld::Assets().PlayerIqAttempts = row.attempts;
        // Kept in the future so that no attempt is restored on opening, which would upset the
        // counts below, above all in the row that starts at 0.
        IQWorld::Assets().IqAttemptsRestore(FromNow(600));
        world.Open();
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "Preview/AddAttemptButton"));
        ASSERT_TRUE(world.Shown("AddAttempt"));
        EXPECT_EQ(world.Text("AddAttempt/Price"), "10");
        ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "AddAttempt/BuyButton"));
        EXPECT_EQ(IQWorld::Assets().PlayerIqAttempts, row.attempts + (row.bought ? 1 : 0));
        EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, row.diamonds - (row.bought ? 10 : 0));
        EXPECT_EQ(world.missingDiamonds, row.bought ? 0 : 1);
        // The panel closes after a purchase and stays open after a refusal, so the player can try
        // again.
        EXPECT_EQ(world.Shown("AddAttempt"), !row.bought);
        // The label is read one frame after the purchase, when the preview has had a chance to
        // take up the new count.
        world.game.RunFrames(1);
        EXPECT_EQ(world.Text("Preview/AttemptsCount"), std::to_string(IQWorld::Assets().PlayerIqAttempts));
    }
}

}  // namespace
