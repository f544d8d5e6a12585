// The stateless UI helpers: safe-area fit, card copies, grid scrolling, scroll reset, tooltips.

#include <gtest/gtest.h>

#include "core/CloseControllerToolltip.h"
#include "core/CreateUI.h"
#include "core/MoveContentPoint.h"
#include "core/OpenPopupAnimation.h"
#include "core/ReturnTostartPosition.h"
#include "core/SaveArea.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

TEST(SaveArea, AnchorsFollowTheSafeRectangle) {
    KitWorld world;
    lp::Screen::SetSafeArea(lp::Rect{0, 108, 1080, 1728});
    auto* object = lp::GameObject::Create("SafeArea");
    auto* rect = object->AddComponent<lp::RectTransform>();
    object->AddComponent<SaveArea>();
    world.Frame();
    // The anchors were set during the frame above and no other frame follows, so dropping the
    // override leaves them alone and keeps it from reaching later tests.
    lp::Screen::SetSafeArea(std::nullopt);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.0f);
    // The screen is 1080 x 1920, so a safe strip from 108 up to 1836 gives anchors of 0.05625 and
    // 0.95625.
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 108.0f / 1920);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, (108.0f + 1728) / 1920);
}

// An empty type that gives MovePosYS a component to look for; the cards differ only by object
// name.
struct Card : lp::Component {};

TEST(MoveContentPoint, RowOfTheNamedCard) {
    struct Row {
        int cards;
        std::string target;
        int row;
    };
    // card_1 belongs to row 1 whether there are two cards or five, so the card count does not
    // shift the result. An unknown name and an empty list both end at row 0.
    const Row rows[] = {
        {5, "card_4", 2}, {2, "card_1", 1}, {5, "card_1", 1}, {5, "missing", 0}, {0, "card_0", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target + " of " + std::to_string(row.cards));
        KitWorld world;
        auto* content = lp::GameObject::Create("Content");
        auto* rect = content->AddComponent<lp::RectTransform>();
        rect->SetAnchoredPosition({12, 0});
        auto* grid = content->AddComponent<lp::GridLayoutGroup>();
        grid->cellSize = {300, 200};
        grid->spacing = {10, 20};
        auto* mover = content->AddComponent<MoveContentPoint>();
        for (int i = 0; i < row.cards; ++i) {
            auto* card = lp::GameObject::Create("card_" + std::to_string(i), content);
            card->AddComponent<lp::RectTransform>();
            card->AddComponent<Card>();
        }
        world.Frame();
        mover->MovePosYS<Card>(row.target);
        // The content is given 0.75 s to settle, as the position is only checked at its final
        // value.
        world.Run(0.75);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 12.0f);
        // One row is the cell height plus the vertical spacing, 200 + 20 = 220, so card_4 in row 2
        // puts the content at y = 440. The x of 12 has to survive the move.
        EXPECT_NEAR(rect->anchoredPosition().y, row.row * 220.0f, 1e-3);
    }
}

TEST(UiHelpers, CopyAtAWorldPositionAndScrollReset) {
    KitWorld world;
    auto* parent = lp::GameObject::Create("List");
    auto* rect = parent->AddComponent<lp::RectTransform>();
    rect->SetAnchoredPosition({7, 450});
    auto* templ = lp::GameObject::Create("CardTemplate");
    // The tilt is there to show that the copy starts upright instead of taking over the template's
    // rotation.
    templ->transform().SetEulerAngles({0, 0, 30});
    lp::GameObject* copy = CreateUI::CreatingElement(templ, 1, 2, 0, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name().rfind("CardTemplate", 0), 0u);
    // The parent is displaced by (7, 450), so reading back (1, 2) shows that the coordinates are
    // world ones, not offsets from the parent.
    EXPECT_NEAR(copy->transform().position().x, 1.0f, 1e-4);
    EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-4);
    EXPECT_NEAR(copy->transform().eulerAngles().z, 0.0f, 1e-4);
    // Only the vertical scroll goes back to 0; the x of 7 is kept.
    ReturnTostartPosition::Entry(parent);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0.0f);
}

TEST(CloseControllerToolltip, ClosesOnlyTheOpenTooltips) {
    KitWorld world;
    auto* home = lp::GameObject::Create("Tooltips");
    auto* closer = home->AddComponent<CloseControllerToolltip>();
    std::vector<OpenPopupAnimation*> popups;
    for (int i = 0; i < 3; ++i) {
        auto* object = lp::GameObject::Create("Tip" + std::to_string(i), home);
        auto* popup = object->AddComponent<OpenPopupAnimation>();
        popup->_canvasGroup = object->AddComponent<lp::CanvasGroup>();
        closer->_allAnimatiomHomeScene.push_back(popup);
        popups.push_back(popup);
    }
    world.Frame();
    EXPECT_EQ(CloseControllerToolltip::Instance(), closer);
    // Tip1 is left unopened, so the closing pass meets both open and closed popups.
    popups[0]->Open(1);
    popups[2]->Open(1);
    CloseControllerToolltip::Instance()->CloseAnimations();
    for (auto* popup : popups) EXPECT_FALSE(popup->IsOpenInfo());
    lp::Destroy(home);
    // Destroying the owner must also clear the static instance, or later callers would reach a
    // dead object.
    EXPECT_EQ(CloseControllerToolltip::Instance(), nullptr);
}

}  // namespace
