// The draw list and the hit targets are kept between walks, and the world maps of the
// transforms between reads: whatever changes under them shows in the very next walk and hit-test.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using lp::GameObject;
using lp::Rect;
using lp::Vector2;

// A screen-filling "Back" image, and in front of it a 400x400 "Panel" at the centre holding the
// "Item" image (stretched over it) with a small "Dot" image at its centre; "Other" is an empty
// 200x200 rect at (200, 300).
class KeptWalkTest : public UiTest {
 protected:
    void Build() {
        canvas = AddCanvas("Canvas");
        AddImage("Back", canvas, {540, 960}, {1080, 1920});
        panel = AddRect("Panel", canvas, {540, 960}, {400, 400});
        item = GameObject::Create("Item", panel);
        item->AddComponent<lp::RectTransform>()->Stretch();
        item->AddComponent<lp::Image>();
        dot = GameObject::Create("Dot", item);
        dot->AddComponent<lp::RectTransform>()->Place({0.5f, 0.5f}, {10, 10});
        dot->AddComponent<lp::Image>()->SetRaycastTarget(false);
        other = AddRect("Other", canvas, {200, 300}, {200, 200});
    }

    // The walk's screen rect of a drawn object, if it is drawn.
    static std::optional<Rect> Drawn(const std::string& name) {
        for (const lp::DrawItem& drawn : lp::UiTree::Items()) {
            if (drawn.object->name() == name) return drawn.screenRect;
        }
        return std::nullopt;
    }
    static std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (const lp::DrawItem& drawn : lp::UiTree::Items()) names.push_back(drawn.object->name());
        return names;
    }
    std::string HitAt(Vector2 screen) {
        GameObject* hit = game.engine().input().Raycast(screen);
        return hit ? hit->name() : "";
    }
    // Reads everything once, so that the lists and the transforms' maps are kept.
    void Warm() {
        ASSERT_EQ(Drawn("Item"), (Rect{340, 760, 400, 400}));
        ASSERT_EQ(HitAt({540, 960}), "Item");
        ASSERT_EQ(dot->GetComponent<lp::RectTransform>()->worldRect(), (Rect{535, 955, 10, 10}));
    }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* item = nullptr;
    GameObject* dot = nullptr;
    GameObject* other = nullptr;
};

TEST_F(KeptWalkTest, EveryChangeUnderTheKeptListsShowsInTheNextWalkAndHitTest) {
    struct Row {
        const char* change;
        std::function<void()> apply;
        std::optional<Rect> item;  // where the item is drawn; none: not drawn
        Vector2 probe;
        const char* hit;  // the frontmost hit at the probe
    };
    auto panelRect = [this] { return panel->GetComponent<lp::RectTransform>(); };
    const std::vector<Row> rows = {
        {"nothing", [] {}, Rect{340, 760, 400, 400}, {540, 960}, "Item"},
        {"the parent moved",
         [&] {
             panelRect()->SetAnchoredPosition({640, 960});
         },
         Rect{440, 760, 400, 400},
         {360, 960},
         "Back"},
        {"the parent resized",
         [&] {
             panelRect()->SetSizeDelta({200, 100});
         },
         Rect{440, 910, 200, 100},
         {540, 1050},
         "Back"},
        {"the parent scaled",
         [this] {
             panel->transform().SetLocalScale({0.5f, 0.5f, 1});
         },
         Rect{440, 860, 200, 200},
         {345, 765},
         "Back"},
        {"the parent turned",
         [this] {
             panel->transform().SetLocalEulerAngles({0, 0, 45});
         },
         Rect{257.157f, 677.157f, 565.685f, 565.685f},
         {300, 960},
         "Item"},
        {"moved by its own position",
         [this] {
             item->transform().SetPosition({100, 100, 0});
         },
         Rect{-100, -100, 400, 400},
         {290, 290},
         "Item"},
        {"re-parented",
         [this] { item->SetParent(other, false); },
         Rect{100, 200, 200, 200},
         {200, 300},
         "Item"},
        {"deactivated", [this] { item->SetActive(false); }, std::nullopt, {540, 960}, "Back"},
        {"its parent deactivated", [this] { panel->SetActive(false); }, std::nullopt, {540, 960}, "Back"},
        {"destroyed", [this] { lp::Destroy(item); }, std::nullopt, {540, 960}, "Back"},
        {"its image disabled",
         [this] { item->GetComponent<lp::Image>()->SetEnabled(false); },
         std::nullopt,
         {540, 960},
         "Back"},
        {"not a raycast target",
         [this] { item->GetComponent<lp::Image>()->SetRaycastTarget(false); },
         Rect{340, 760, 400, 400},
         {540, 960},
         "Back"},
        {"a group above lets hits through",
         [this] { panel->AddComponent<lp::CanvasGroup>()->SetBlocksRaycasts(false); },
         Rect{340, 760, 400, 400},
         {540, 960},
         "Back"},
        {"drawn behind the back",
         [this] { panel->SetAsFirstSibling(); },
         Rect{340, 760, 400, 400},
         {540, 960},
         "Back"},
        {"the screen resized",
         [this] {
             game.engine().SetScreenSize({540, 960});
         },
         Rect{170, 380, 200, 200},
         {270, 480},
         "Item"},
        {"a new image in front",
         [this] {
             AddImage("Cover", panel, {200, 200}, {400, 400});
         },
         Rect{340, 760, 400, 400},
         {540, 960},
         "Cover"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        Build();
        Warm();
        row.apply();
        std::optional<Rect> drawn = Drawn("Item");
        ASSERT_EQ(drawn.has_value(), row.item.has_value());
        if (drawn) {
            EXPECT_NEAR(drawn->x, row.item->x, 1e-3);
            EXPECT_NEAR(drawn->y, row.item->y, 1e-3);
            EXPECT_NEAR(drawn->width, row.item->width, 1e-3);
            EXPECT_NEAR(drawn->height, row.item->height, 1e-3);
            // Two levels down follows as well: the dot stays at the item's centre.
            std::optional<Rect> dotRect = Drawn("Dot");
            ASSERT_TRUE(dotRect.has_value());
            EXPECT_NEAR(dotRect->center().x, drawn->center().x, 1e-3);
            EXPECT_NEAR(dotRect->center().y, drawn->center().y, 1e-3);
        }
        EXPECT_EQ(HitAt(row.probe), row.hit);
        lp::Destroy(canvas);
        game.engine().SetScreenSize({1080, 1920});
        game.RunFrames(1);
    }
}

TEST_F(KeptWalkTest, DrawOrderAndAlphaFollowSortingAndGroups) {
    Build();
    Warm();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Back", "Item", "Dot"}));
    GameObject* front = AddCanvas("Front", 1);
    AddImage("Badge", front, {540, 960}, {50, 50});
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Back", "Item", "Dot", "Badge"}));
    EXPECT_EQ(HitAt({540, 960}), "Badge");
    front->GetComponent<lp::Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Badge", "Back", "Item", "Dot"}));
    EXPECT_EQ(HitAt({540, 960}), "Item");

    auto* group = panel->AddComponent<lp::CanvasGroup>();
    group->SetAlpha(0.5f);
    item->GetComponent<lp::Image>()->SetAlpha(0.5f);
    for (const lp::DrawItem& drawn : lp::UiTree::Items()) {
        if (drawn.object == item) {
            EXPECT_FLOAT_EQ(drawn.alpha, 0.25f);
        } else if (drawn.object == dot) {
            EXPECT_FLOAT_EQ(drawn.alpha, 0.5f);
        }
    }
}

// A button whose own flag is off is drawn dimmed with everything on it, from the next walk on;
// a group that only locks it leaves its look alone.
TEST_F(KeptWalkTest, ADisabledButtonIsDrawnDimmedWithItsChildren) {
    Build();
    Warm();
    auto* button = item->AddComponent<lp::Button>();
    auto alphaOf = [](const GameObject* object) {
        for (const lp::DrawItem& drawn : lp::UiTree::Items())
            if (drawn.object == object) return drawn.alpha;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaOf(item), 1.0f);
    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(alphaOf(item), lp::Button::kDisabledAlpha);
    EXPECT_FLOAT_EQ(alphaOf(dot), lp::Button::kDisabledAlpha);
    button->SetInteractable(true);
    EXPECT_FLOAT_EQ(alphaOf(item), 1.0f);
    panel->AddComponent<lp::CanvasGroup>()->SetInteractable(false);
    EXPECT_FLOAT_EQ(alphaOf(dot), 1.0f);
}

// The transforms keep their maps between reads; a change above a kept one is seen by it.
TEST_F(KeptWalkTest, WorldPositionsFollowTheChainAbove) {
    Build();
    Warm();
    lp::Transform& dotTransform = dot->transform();
    EXPECT_EQ(dotTransform.position().xy(), (Vector2{540, 960}));
    panel->GetComponent<lp::RectTransform>()->SetAnchoredPosition({100, 200});
    EXPECT_EQ(dotTransform.position().xy(), (Vector2{100, 200}));
    item->GetComponent<lp::RectTransform>()->SetAnchoredPosition({10, -10});
    EXPECT_EQ(dotTransform.position().xy(), (Vector2{110, 190}));
    // With the world position kept, a new parent changes the local values instead.
    dot->SetParent(other);
    EXPECT_EQ(dotTransform.position().xy(), (Vector2{110, 190}));
    other->GetComponent<lp::RectTransform>()->SetAnchoredPosition({300, 300});
    EXPECT_EQ(dotTransform.position().xy(), (Vector2{210, 190}));
    // An object whose rect goes sits at its plain local position again.
    EXPECT_EQ(item->transform().position().xy(), (Vector2{110, 190}));
    lp::Destroy(item->GetComponent<lp::RectTransform>());
    game.RunFrames(1);
    EXPECT_EQ(item->transform().position().xy(), (Vector2{100, 200}));
}

}  // namespace
