/*
 * Runs tweens in frames of 0.1 s and checks the values they write, how often they call back and
 * what ends them. A test starts a tween, steps the game and reads the property back from the
 * object. Starting one changes nothing by itself; the writes come with the frames that follow.
 * Durations are small multiples of the frame, so the number of steps can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/scene/Objects.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace {

using lp::GameObject;
using lp::Tweens;

class TweenTest : public ::testing::Test {
 protected:
    lp::GameHarness game{lp::GameHarness::Options{{1080, 1920}, 0.1, false}};
    GameObject* target = GameObject::Create("Target");
};

TEST_F(TweenTest, ReachesTheEndWithStepsAndOneCompletion) {
    int steps = 0, done = 0;
    // 1.0 s is ten steps, and the last of them also completes the tween. The five frames run
    // beyond that must add neither a step nor a second completion.
    Tweens::Move(target, {100, 200, 0}, 1.0f).OnUpdate([&] { ++steps; }).OnComplete([&] { ++done; });
    game.RunFrames(5);
    lp::Vector3 half = target->transform().position();
    EXPECT_GT(half.x, 50);  // the default easing starts fast
    EXPECT_LT(half.x, 100);
    game.RunFrames(10);
    EXPECT_EQ(target->transform().position(), (lp::Vector3{100, 200, 0}));
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TweenTest, KillStopsWithoutCompletionAndKillAllStopsEverything) {
    int done = 0;
    lp::Tween tween = Tweens::MoveY(target, 100, 1.0f).OnComplete([&] { ++done; });
    game.RunFrames(3);
    tween.Kill();
    float y = target->transform().position().y;
    game.RunFrames(10);
    EXPECT_EQ(target->transform().position().y, y);
    EXPECT_FALSE(tween.active());
    tween.Kill();  // again: nothing

    Tweens::Scale(target, 2.0f, 1.0f).OnComplete([&] { ++done; });
    Tweens::Float(0, 1, 1.0f, [](float) {}).OnComplete([&] { ++done; });
    // No frame has run since these two started, so the scale is still one and the later frames
    // must leave it there.
    Tweens::KillAll();
    game.RunFrames(12);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(target->transform().localScale(), lp::Vector3::one());
}

TEST_F(TweenTest, DiesWithItsTargetAndRunsOnAnInactiveOne) {
    int done = 0;
    GameObject* other = GameObject::Create("Other");
    Tweens::Scale(other, 3.0f, 0.5f).OnComplete([&] { ++done; });
    // A tween on an inactive object keeps stepping, so one completion arrives from other. The one
    // on target is cut off after 0.2 s of its 0.5 s.
    other->SetActive(false);
    Tweens::Scale(target, 3.0f, 0.5f).OnComplete([&] { ++done; });
    game.RunFrames(2);
    lp::Destroy(target);
    game.RunFrames(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(other->transform().localScale().x, 3.0f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
    int done = 0;
    Tweens::MoveY(target, 50, 0).OnComplete([&] { ++done; });
    EXPECT_EQ(target->transform().position().y, 0);
    game.RunFrames(1);
    EXPECT_EQ(target->transform().position().y, 50);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LaterTweenOnTheSamePropertyWinsEachStep) {
    Tweens::MoveY(target, 100, 1.0f);
    // Both write the same y on a step, the one started later last. It ends on -100 at 0.5 s; from
    // then on the first writes alone and reaches 100 at 1.0 s.
    Tweens::MoveY(target, -100, 0.5f);
    game.RunFrames(5);
    EXPECT_FLOAT_EQ(target->transform().position().y, -100);
    game.RunFrames(5);
    EXPECT_FLOAT_EQ(target->transform().position().y, 100);  // the longer one ends last
}

TEST_F(TweenTest, RotationTakesTheShortWayOrGoesBeyond360) {
    struct Row {
        float start;
        float end;
        lp::RotateMode mode;
        float result;
    };
    // Fast turns by the smaller angle and lets the result leave 0 to 360: 0 to 270 turns -90, and
    // 350 to 10 turns +20 to 370. FastBeyond360 keeps the full difference, here two turns.
    for (const Row& row :
         {Row{0, 270, lp::RotateMode::Fast, -90}, Row{0, 720, lp::RotateMode::FastBeyond360, 720},
          Row{350, 10, lp::RotateMode::Fast, 370}}) {
        target->transform().SetLocalEulerAngles({0, 0, row.start});
        Tweens::Rotate(target, {0, 0, row.end}, 0.2f, row.mode);
        game.RunFrames(3);
        EXPECT_FLOAT_EQ(target->transform().localEulerAngles().z, row.result)
            << row.start << " to " << row.end;
    }
}

TEST_F(TweenTest, UiPropertiesAnchoredPositionAlphaAndFill) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<lp::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    auto* rect = panel->AddComponent<lp::RectTransform>();
    auto* image = panel->AddComponent<lp::Image>();
    auto* group = panel->AddComponent<lp::CanvasGroup>();
    Tweens::AnchorPos(rect, {10, -20}, 0.3f);
    Tweens::Fade(image, 0.25f, 0.3f);
    Tweens::Fade(group, 0, 0.3f);
    Tweens::FillAmount(image, 0.5f, 0.3f);
    // 0.3 s is three frames; the fourth is spare.
    game.RunFrames(4);
    EXPECT_EQ(rect->anchoredPosition(), (lp::Vector2{10, -20}));
    EXPECT_FLOAT_EQ(image->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(TweenTest, DelayedCallRunsOnceUnlessKilled) {
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // Adding 10 tells the cases apart: a total of 1 means the live call ran once and the killed
    // one did not run.
    lp::Tween killed = Tweens::DelayedCall(0.3f, [&] { calls += 10; });
    killed.Kill();
    game.RunFrames(2);
    EXPECT_EQ(calls, 0);
    game.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
