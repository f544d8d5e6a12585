/*
 * Runs the two timer components frame by frame and checks what they read, write and fire. The test
 * sets the seconds left in a shared source; the card timer reads it at 0.2 s marks, writes the
 * text and raises the end event, while the IQ timer raises a frame event on each tick. A tick is
 * 0.02 s of engine time, so expectations are plain tick counts, with ten ticks to an interval.
 */
#include "core/TimerComponents.h"
#include "core/TimerIQTest.h"

#include "TextServicesFixture.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/time/Time.h"

namespace {

// A countdown source whose seconds left the test sets; counts how often it is read.
struct Seconds : IArrayTimeElement {
    double left = 0;
    mutable int reads = 0;
    int IdElement() const override { return 7; }
    double EndTime() const override {
        ++reads;
        return left;
    }
};

class TimerTest : public TextServicesFixture {
 protected:
    void SetUp() override {
        // The base comes first: it installs the preferences store that SetLanguage writes to.
        TextServicesFixture::SetUp();
        SetLanguage("en");
        card_ = lp::GameObject::Create("Card");
        text_ = card_->AddComponent<lp::Text>();
        seconds_ = std::make_shared<Seconds>();
        endEvent_ = std::make_shared<lp::Event<>>();
        endEvent_->AddListener([this] { ++ends_; });
    }

    TimerComponents* StartCardTimer(bool withText = true) {
        auto* object = lp::GameObject::Create("TimerEduction_Program_Id_7", card_);
        auto* timer = object->AddComponent<TimerComponents>();
        timer->InitTimer(
            ModelTimer(endEvent_, nullptr, withText ? lp::Ref<lp::Text>(text_) : nullptr, seconds_, nullptr),
            "<b>", "</b>");
        return timer;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) engine_.Frame(0.02);
    }
    // The number of 0.2 s marks taken so far: each reads the source once.
    int Marks() const { return seconds_->reads; }

    lp::Engine engine_;
    lp::GameObject* card_ = nullptr;
    lp::Text* text_ = nullptr;
    std::shared_ptr<Seconds> seconds_;
    std::shared_ptr<lp::Event<>> endEvent_;
    int ends_ = 0;
};

TEST_F(TimerTest, WritesTheWholeSecondsLeftAtEachMark) {
    seconds_->left = 59.9;
    StartCardTimer();
    Ticks(10);
    EXPECT_EQ(Marks(), 0) << "the first mark needs more than 0.2 s";
    EXPECT_EQ(text_->text(), "");
    Ticks(1);
    EXPECT_EQ(Marks(), 1);
    // 59.9 is cut down to 59, not rounded up to a full minute.
    EXPECT_EQ(text_->text(), "<b>59  s. </b>");
    seconds_->left = 3725;
    // Nine ticks (0.18 s) are enough because the next mark is timed from the previous due time,
    // not from the tick that took it. 3725 s is 1 h 2 min 5 s, and the odd seconds are not shown
    // beside hours.
    Ticks(9);
    EXPECT_EQ(text_->text(), "<b>01  h. 02  min. </b>");
    EXPECT_EQ(Marks(), 2);
}

TEST_F(TimerTest, MarksCatchUpOnConsecutiveTicksAfterAStall) {
    seconds_->left = 100;
    StartCardTimer();
    Ticks(11);
    ASSERT_EQ(Marks(), 1);
    // Hidden for a second of play time: no ticks reach the timer meanwhile.
    card_->SetActive(false);
    Ticks(50);
    card_->SetActive(true);
    std::vector<int> marksPerTick;
    for (int i = 0; i < 8; ++i) {
        const int before = Marks();
        Ticks(1);
        marksPerTick.push_back(Marks() - before);
    }
    // Ticks resume at 1.24 s with the marks for 0.4, 0.6, 0.8, 1.0 and 1.2 s overdue. One is taken
    // per tick, then none: the eighth tick is at 1.38 s, short of the mark at 1.4 s.
    EXPECT_EQ(marksPerTick, (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0}));
}

TEST_F(TimerTest, EndEventFiresOnceWhenTheTimeIsUp) {
    seconds_->left = 1;
    StartCardTimer();
    Ticks(11);
    ASSERT_EQ(text_->text(), "<b>01  s. </b>");
    seconds_->left = 0;
    Ticks(100);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(text_->text(), "<b>01  s. </b>") << "the text is not changed any more";
    // Time given back and run out again ends again.
    seconds_->left = 5;
    // Ten ticks span one mark, and reading a positive value there is what lets the end event fire
    // a second time.
    Ticks(10);
    seconds_->left = -1;
    Ticks(10);
    EXPECT_EQ(ends_, 2);
}

TEST_F(TimerTest, StoppingFromTheEndListenerRemovesTheTimer) {
    seconds_->left = 0;
    TimerComponents* timer = StartCardTimer();
    // StopTimer destroys the timer, so the raw pointer must not be used afterwards; the Ref turns
    // false instead.
    lp::Ref<TimerComponents> handle(timer);
    endEvent_->AddListener([&] { handle->StopTimer(); });
    Ticks(30);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(card_->Find("TimerEduction_Program_Id_7"), nullptr);
    // Stopping empties the event, including the counting listener added in SetUp.
    EXPECT_EQ(endEvent_->listenerCount(), 0u);
}

TEST_F(TimerTest, NoTextOrDestroyedTextIsSkipped) {
    seconds_->left = 30;
    StartCardTimer(false);
    Ticks(11);
    EXPECT_EQ(Marks(), 1);
    EXPECT_EQ(text_->text(), "");

    // A timer that outlives its text keeps counting without writing.
    auto* other = lp::GameObject::Create("Other");
    auto* otherText = other->AddComponent<lp::Text>();
    auto* timer = lp::GameObject::Create("Timer")->AddComponent<TimerComponents>();
    timer->InitTimer(ModelTimer(endEvent_, nullptr, otherText, seconds_, nullptr), "", "");
    lp::Destroy(other);
    Ticks(22);
    EXPECT_TRUE(timer->isRunningTimer());
}

TEST_F(TimerTest, IqTimerFiresItsFrameEventOnEveryTick) {
    auto frameEvent = std::make_shared<lp::Event<>>();
    int frames = 0;
    frameEvent->AddListener([&] { ++frames; });
    auto* timer = lp::GameObject::Create("TimerIqTest", card_)->AddComponent<TimerIQTest>();
    timer->InitTimer(ModelTimer(nullptr, frameEvent, nullptr, nullptr, nullptr), "", "");
    Ticks(25);
    EXPECT_EQ(frames, 25);
    timer->StopTimer();
    Ticks(5);
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(frameEvent->listenerCount(), 0u);
}

}  // namespace
