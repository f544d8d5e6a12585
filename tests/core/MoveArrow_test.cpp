// The guidance arrow's bounce: out to the end marker and back on whole units, stopped while the
// arrow is hidden and restarted towards the far point when it is shown again.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/MoveArrow.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

struct Arrow {
    lp::GameObject* host;
    lp::RectTransform* moved;
};

Arrow MakeArrow() {
    lp::GameObject* canvas = uikit::Canvas("Canvas");
    lp::GameObject* host = uikit::Rect("ArrowHost", canvas, {0.5f, 0.5f}, {100, 100});
    lp::GameObject* moved = uikit::Rect("Arrow", host, {0.5f, 0.5f}, {80, 80});
    lp::GameObject* end = uikit::Rect("EndPos", host, {0.5f, 0.5f}, {1, 1}, {0, 40.6f});
    auto* arrow = host->AddComponent<MoveArrow>();
    arrow->_moveObj = moved;
    arrow->_endMovePosT = end;
    return {host, moved->GetComponent<lp::RectTransform>()};
}

// The lowest and highest y the arrow takes over `seconds`; every position on whole units.
struct Span {
    float low = 1e9f;
    float high = -1e9f;
};
Span Watch(KitWorld& world, const lp::RectTransform* rect, double seconds) {
    Span span;
    const int frames = static_cast<int>(seconds / KitWorld::kFrame);
    for (int i = 0; i < frames; ++i) {
        world.Frame();
        const lp::Vector2 at = rect->anchoredPosition();
        EXPECT_EQ(at.y, static_cast<float>(static_cast<int>(at.y))) << "whole units";
        span.low = std::min(span.low, at.y);
        span.high = std::max(span.high, at.y);
    }
    return span;
}

TEST(MoveArrow, BouncesOnWholeUnitsWhileShownAndRestartsOutwardsWhenShownAgain) {
    KitWorld world;
    Arrow arrow = MakeArrow();
    Span out = Watch(world, arrow.moved, 1.1);
    EXPECT_EQ(out.high, 41) << "out to the end marker, snapped";
    Span back = Watch(world, arrow.moved, 1.1);
    EXPECT_EQ(back.low, 0) << "and back";
    EXPECT_EQ(Watch(world, arrow.moved, 1.1).high, 41) << "and out again";

    Watch(world, arrow.moved, 0.5);
    arrow.host->SetActive(false);
    const float stopped = arrow.moved->anchoredPosition().y;
    world.Run(2);
    EXPECT_EQ(arrow.moved->anchoredPosition().y, stopped) << "no move while hidden";

    // Shown again on the way back: the move turns outwards at once.
    arrow.host->SetActive(true);
    world.Frame();
    world.Frame();
    EXPECT_GE(arrow.moved->anchoredPosition().y, stopped);
    EXPECT_EQ(Watch(world, arrow.moved, 1.1).high, 41);
}

TEST(MoveArrow, WithoutAnEndMarkerItStaysPut) {
    KitWorld world;
    Arrow arrow = MakeArrow();
    arrow.host->GetComponent<MoveArrow>()->_endMovePosT = nullptr;
    world.Frame();
    world.Run(1.5);
    EXPECT_EQ(arrow.moved->anchoredPosition().y, 0);
    EXPECT_FALSE(arrow.host->GetComponent<MoveArrow>()->_isInit);
}

}  // namespace
