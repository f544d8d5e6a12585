// The retry offer after a wrong answer: its prices and advert, its countdown that stands still
// in the diamond confirmation and the advert, and each retry granted once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/development/IQWorld.h"

namespace {

using iqtest::IQWorld;
using iqtest::LoadPool;
using Outcome = lp::ScriptedAdvertSdk::ShowOutcome;

// A test on a pool of two questions with a wrong answer given and its offer open.
struct RetryWorld : IQWorld {
    // Two questions let a retry move on to a different one. An IQ of 1000 is far above what these
    // tests score, so no ending becomes a record, which would pay diamonds and show another
    // window. The attempts must be set before the start, which takes one.
    explicit RetryWorld(int diamonds = 1000) {
        LoadPool({{1, 60, 120}, {2, 60, 120}});
        Assets().PlayerIqAttempts = 3;
        Assets().PlayerIQ(1000);
        Assets().PlayerDiamonds = diamonds;
        adverts->LoadVideo();
        Open();
        Controller()->StartIQTest();
    }
    // Answer 2 is a wrong one in this pool. The answer is judged about a second later, so the wait
    // goes just past that moment, and the offer has then hardly begun its countdown.
    void AnswerWrong() {
        Running()->AnswerIQTest(2);
        Pass(1.02);
    }
};

// Plays one test through three paid retries. The first is paid by advert and the others in
// diamonds, so the balance goes 1000, 1000, 900, 700, while the price rises whichever way the
// retry was paid.
TEST(IQRetry, OffersRiseFromFiftyToTwoHundredAndAFourthWrongAnswerEndsTheTest) {
    RetryWorld world;
    const struct {
        int price;
        bool advert;
        bool payWithAdvert;
    } rows[] = {{50, true, true}, {100, true, false}, {200, false, false}};
    int diamonds = 1000;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.price);
        // Read before answering, because the grant replaces the saved question.
        const int wrongId = IQWorld::Saved()->id;
        world.AnswerWrong();
        ASSERT_TRUE(world.Modals()->isActivePanel());
        EXPECT_TRUE(IQWorld::Saved()->IsNotCorrectAnswer);
        EXPECT_EQ(world.Modals()->price(), row.price);
        EXPECT_EQ(world.Text("RetryOffer/PriceButton/Price"), std::to_string(row.price));
        EXPECT_EQ(world.Shown("RetryOffer/AdsButton"), row.advert);
        world.Pass(1.0);  // the offer becomes touchable once it has faded in
        if (row.payWithAdvert) {
            ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RetryOffer/AdsButton"));
        } else {
            ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RetryOffer/PriceButton"));
            // The price button charges nothing by itself. It hands over an action, and the
            // diamonds go when that action is run.
            ASSERT_TRUE(world.confirmAction);
            EXPECT_EQ(world.confirmPrice, row.price);
            world.confirmAction();
            diamonds -= row.price;
        }
        EXPECT_FALSE(world.Modals()->isActivePanel());
        EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, diamonds);
        ASSERT_TRUE(IQWorld::Saved().has_value());
        EXPECT_TRUE(IQWorld::Saved()->isActiveIqTest);
        EXPECT_FALSE(IQWorld::Saved()->IsNotCorrectAnswer);
        EXPECT_NE(IQWorld::Saved()->id, wrongId) << "the question after a retry is another one";
        // Cleared so that the next row's assertion proves a new confirmation and not a leftover
        // one.
        world.confirmAction = nullptr;
    }
    // priceNextTo counts the retries granted. At 3 the retry price is 0, so the next wrong answer
    // opens no offer and the test ends at once.
    EXPECT_EQ(IQWorld::Saved()->priceNextTo, 3);
    world.AnswerWrong();
    EXPECT_FALSE(world.Modals()->isActivePanel());
    EXPECT_FALSE(IQWorld::Saved().has_value());
    EXPECT_TRUE(world.Shown("NotRightAnswer"));
}

// Four of the five seconds pass, then the confirmation holds the last one for as long as it is
// open. After backing out the rest runs on from where it stopped, not from five again.
TEST(IQRetry, TheCountdownStandsStillInTheConfirmationAndRunsOnAfterBackingOut) {
    RetryWorld world;
    world.AnswerWrong();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // The text is read in the middle of each second, where a frame more or less can't change
        // it: with about 4.5 seconds left it shows 4.
        world.Pass(0.5);
        shown.push_back(world.Text("RetryOffer/CountdownImage/Countdown"));
        world.Pass(0.5);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    world.Modals()->PayPrice();
    // Ten seconds is far more than the one second left, so the offer is still there just because
    // its timer stands still.
    world.Pass(10);
    EXPECT_TRUE(world.Modals()->isActivePanel());
    ASSERT_TRUE(world.backOut);
    world.backOut();
    EXPECT_TRUE(world.Modals()->isActiveTimer());
    // 0.9 seconds stays within the remaining second and the next 0.2 goes past it, which pins the
    // end to the time that was left.
    world.Pass(0.9);
    EXPECT_TRUE(world.Modals()->isActivePanel());
    world.Pass(0.2);
    EXPECT_FALSE(world.Modals()->isActivePanel());
    EXPECT_FALSE(IQWorld::Saved().has_value());
    EXPECT_TRUE(world.Shown("NotRightAnswer"));
}

// Three balances around the first price of 50: enough at first but spent before confirming,
// exactly enough, and one short.
TEST(IQRetry, TheConfirmationRechecksTheDiamondsAndExactlyEnoughLeavesNone) {
    {
        RetryWorld world(60);
        world.AnswerWrong();
        world.Modals()->PayPrice();
        ASSERT_TRUE(world.confirmAction);
        IQWorld::Assets().PlayerDiamonds = 10;  // spent elsewhere meanwhile
        // The balance is compared again at this point. With 10 left against a price of 50 nothing
        // is taken and no retry is counted.
        world.confirmAction();
        EXPECT_EQ(world.missingDiamonds, 1);
        EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, 10);
        EXPECT_EQ(IQWorld::Saved()->priceNextTo, 0);
        world.Pass(5.1);
        EXPECT_FALSE(IQWorld::Saved().has_value()) << "the countdown ran on and ended the test";
    }
    {
        RetryWorld world(50);
        world.AnswerWrong();
        world.Modals()->PayPrice();
        ASSERT_TRUE(world.confirmAction);
        world.confirmAction();
        EXPECT_EQ(IQWorld::Assets().PlayerDiamonds, 0);
        EXPECT_TRUE(IQWorld::Saved()->isActiveIqTest);
    }
    {
        RetryWorld world(49);
        world.AnswerWrong();
        world.Modals()->PayPrice();
        EXPECT_EQ(world.missingDiamonds, 1);
        // With 49 diamonds the confirmation isn't offered at all; the player is sent to the
        // missing diamonds instead.
        EXPECT_FALSE(world.confirmAction);
        world.Pass(5.1);
        EXPECT_FALSE(IQWorld::Saved().has_value()) << "too few diamonds: the hidden countdown ends the test";
    }
}

TEST(IQRetry, AnAdvertGrantsOneRetryAndOnlyWhileItsOfferWaits) {
    RetryWorld world;
    world.AnswerWrong();
    world.adverts->QueueShowOutcome(Outcome::ShowFailed);
    world.Modals()->ShowAdvert();
    // Longer than the five second countdown, so the offer survives just because the failed advert
    // left the timer stopped.
    world.Pass(6);
    EXPECT_TRUE(world.Modals()->isActivePanel()) << "a failed advert leaves the offer open";
    EXPECT_FALSE(world.Modals()->isActiveTimer());
    EXPECT_EQ(IQWorld::Saved()->priceNextTo, 0);

    world.adverts->LoadVideo();
    world.game.RunFrames(2);
    // The retry is granted within this call: priceNextTo is already 1 with no time passed in
    // between.
    world.Modals()->ShowAdvert();
    EXPECT_EQ(IQWorld::Saved()->priceNextTo, 1);
    // Kept because a second grant would also move on to another question, which the price count
    // alone wouldn't show.
    const int question = IQWorld::Saved()->countQuestion;
    // A late or repeated reward finds no offer.
    world.Modals()->TryIqPanel();
    EXPECT_EQ(IQWorld::Saved()->priceNextTo, 1);
    EXPECT_EQ(IQWorld::Saved()->countQuestion, question);

    // The offer's own close ends the test.
    world.AnswerWrong();
    world.Pass(1.0);
    ASSERT_TRUE(world.game.Tap(iqtest::kSheet + "RetryOffer/CloseButton"));
    // Nothing is waited for here: closing the offer ends the test right away, without the rest of
    // the countdown.
    EXPECT_FALSE(IQWorld::Saved().has_value());
}

}  // namespace
