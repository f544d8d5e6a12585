/*
 * Checks where rects, text runs and colliders end up, against coordinates worked out by hand. The
 * UI tests build a small tree with the fixture's Add helpers, on a 1080x1920 screen unless
 * SmallWindow halves it, and then read world rects, the collected draw list or the effect of a
 * tap. A position handed to AddRect is the new rect's centre, measured from the parent's lower
 * left corner with y upwards, so the y of a world rect is its bottom edge. Tests with layout
 * groups run UiTree::Layout() before they read the placed children.
 */
#include <gtest/gtest.h>

#include "platform/scene/Objects.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using lp::GameObject;
using lp::Rect;
using lp::Vector2;

TEST_F(UiTest, RectTransformPlacesByAnchorsPivotAndOffsets) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* parent = AddRect("Parent", canvas, {540, 960}, {1000, 800});  // lower left at (40, 560)
    struct Row {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;
    };
    // Parent spans (40, 560) to (1040, 1360). Where the anchors coincide, sizeDelta is the size
    // itself: row three hangs its upper right pivot on the parent's corner, so x is 1040 - 100 =
    // 940. Where they lie apart, it is added to the distance between them: row four is 1000 - 20 =
    // 980 wide. The last row stretches in x only and hangs 10 under the top, so its bottom is 1360
    // - 10 - 100 = 1250.
    const Row rows[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {50, 580, 100, 50}},
        {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {940, 1310, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {50, 580, 980, 760}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {40, 1250, 1000, 100}},
    };
    for (const Row& row : rows) {
        GameObject* child = AddRect("Child", parent, {}, {});
        auto* rect = child->GetComponent<lp::RectTransform>();
        rect->SetAnchors(row.anchorMin, row.anchorMax);
        rect->SetPivot(row.pivot);
        rect->SetAnchoredPosition(row.anchored);
        rect->SetSizeDelta(row.sizeDelta);
        Rect world = rect->worldRect();
        EXPECT_NEAR(world.x, row.world.x, 1e-3);
        EXPECT_NEAR(world.y, row.world.y, 1e-3);
        EXPECT_NEAR(world.width, row.world.width, 1e-3);
        EXPECT_NEAR(world.height, row.world.height, 1e-3);
    }

    // Offsets move one edge each and keep the other.
    auto* sheet = AddRect("Sheet", parent, {}, {})->GetComponent<lp::RectTransform>();
    sheet->Stretch();
    // The bottom edge drops to 560 - 300 = 260 and the rect is 1100 high, until the upper offset
    // follows it down and restores 800.
    sheet->SetOffsetMin({0, -300});
    EXPECT_EQ(sheet->offsetMin(), (Vector2{0, -300}));
    EXPECT_EQ(sheet->offsetMax(), (Vector2{0, 0}));
    EXPECT_NEAR(sheet->worldRect().y, 260, 1e-3);
    sheet->SetOffsetMax({0, -300});
    EXPECT_NEAR(sheet->worldRect().height, 800, 1e-3);
    // World y moves the pivot; the anchored position follows.
    Vector2 before = sheet->anchoredPosition();
    lp::Vector3 world = sheet->gameObject()->transform().position();
    sheet->gameObject()->transform().SetPosition({world.x, world.y + 100, 0});
    EXPECT_NEAR(sheet->anchoredPosition().y, before.y + 100, 1e-3);
}

// Runs the fixture in a window half the reference size on both axes, so that canvas units and
// screen pixels differ.
class SmallWindow : public UiTest {
 protected:
    SmallWindow() : UiTest({540, 960}) {}
};

TEST_F(SmallWindow, CanvasScalesTheReferenceResolutionToTheWindow) {
    GameObject* canvas = AddCanvas("Canvas");
    int clicks = 0;
    AddButton("Button", canvas, {1000, 1800}, clicks, {100, 100});  // near the upper right of 1080x1920
    EXPECT_FLOAT_EQ(canvas->GetComponent<lp::Canvas>()->scaleFactor(), 0.5f);
    Vector2 centre;
    // Screen pixels are canvas units times the scale: (1000, 1800) * 0.5 = (500, 900).
    ASSERT_TRUE(game.ScreenCentre("Canvas/Button", centre));
    EXPECT_NEAR(centre.x, 500, 1e-3);
    EXPECT_NEAR(centre.y, 900, 1e-3);
    EXPECT_TRUE(game.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);

    // In camera space the world origin is the screen centre and the screen is 10 units high.
    canvas->GetComponent<lp::Canvas>()->SetSpace(lp::CanvasSpace::Camera, 5);
    lp::UiTree::Layout();
    EXPECT_NEAR(canvas->transform().position().y, 0, 1e-4);
    lp::Vector3 button = canvas->Find("Button")->transform().position();
    // The canvas's 1920 units share 10 world units, 192 to one, and y counts from the middle: 840
    // / 192 = 4.375.
    EXPECT_NEAR(button.y, (1800 - 960) / 192.0f, 1e-3);
    EXPECT_TRUE(game.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, LayoutGroupsPlaceActiveChildren) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* column = AddRect("Column", canvas, {540, 960}, {400, 1000});
    auto* vertical = column->AddComponent<lp::VerticalLayoutGroup>();
    vertical->spacing = 10;
    vertical->padding.top = 20;
    vertical->childAlignment = lp::ChildAlignment::UpperCenter;
    // Fitting replaces the height of 1000 given above. Hidden takes neither a slot nor a gap, so
    // the column is 20 + 300 + 20 = 340 high; counting it would give 450.
    vertical->fitContent = true;
    for (const char* name : {"A", "B", "Hidden", "C"}) AddRect(name, column, {}, {200, 100});
    column->Find("Hidden")->SetActive(false);
    lp::UiTree::Layout();
    EXPECT_NEAR(column->GetComponent<lp::RectTransform>()->size().y, 20 + 3 * 100 + 2 * 10, 1e-3);
    Rect top = column->GetComponent<lp::RectTransform>()->worldRect();
    Rect c = column->Find("C")->GetComponent<lp::RectTransform>()->worldRect();
    EXPECT_NEAR(c.y, top.y, 1e-3);  // the last one sits on the bottom of the fitted column
    // Centred across the column: (400 - 200) / 2 = 100.
    EXPECT_NEAR(c.x, top.x + 100, 1e-3);

    GameObject* grid = AddRect("Grid", canvas, {540, 960}, {1000, 1000});
    auto* cells = grid->AddComponent<lp::GridLayoutGroup>();
    // Three cells and two gaps take 940 of the 1000 width; a fourth would need 1260. The second
    // row ends 200 + 20 + 200 = 420 below the top.
    cells->cellSize = {300, 200};
    cells->spacing = {20, 20};
    for (int i = 0; i < 5; ++i) AddRect("Cell" + std::to_string(i), grid, {}, {1, 1});
    lp::UiTree::Layout();
    Rect gridRect = grid->GetComponent<lp::RectTransform>()->worldRect();
    Rect fourth = grid->Find("Cell3")->GetComponent<lp::RectTransform>()->worldRect();
    EXPECT_NEAR(fourth.x, gridRect.x, 1e-3);  // three columns fit: the fourth starts row two
    EXPECT_NEAR(fourth.y, gridRect.y + gridRect.height - 420, 1e-3);
    // The cell size overrides the 1x1 the child was made with.
    EXPECT_NEAR(fourth.width, 300, 1e-3);
}

TEST_F(UiTest, DrawListFollowsSortingAndTreeOrderWithGroupAlphaAndClips) {
    GameObject* back = AddCanvas("Back", 0);
    GameObject* front = AddCanvas("Front", 2);
    GameObject* panel = AddImage("Panel", back, {540, 960}, {500, 500});
    panel->AddComponent<lp::CanvasGroup>()->SetAlpha(0.5f);
    panel->AddComponent<lp::RectMask2D>();
    // Centred on the panel's lower left corner and wider than the panel, so it sticks out of the
    // mask.
    GameObject* inner = AddRect("Inner", panel, {0, 0}, {600, 100});
    auto* text = inner->AddComponent<lp::Text>("hi");
    text->SetAlpha(0.5f);
    AddImage("Top", front, {100, 100}, {50, 50});
    GameObject* nested = AddRect("Nested", back, {540, 960}, {10, 10});
    nested->AddComponent<lp::Image>();
    // Overriding takes the nested canvas out of its parent's sorting: with 5 it is drawn after
    // Front's 2, although it hangs under Back with 0.
    nested->AddComponent<lp::Canvas>()->SetOverrideSorting(true);
    nested->GetComponent<lp::Canvas>()->SetSortingOrder(5);
    AddImage("Hidden", back, {0, 0}, {10, 10})->SetActive(false);

    std::vector<lp::DrawItem> items;
    lp::UiTree::Collect(items);
    std::vector<std::string> names;
    for (auto& item : items) names.push_back(item.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inner", "Top", "Nested"}));
    EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
    // The group's 0.5 times the text's own 0.5.
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f);
    ASSERT_NE(items[1].text, nullptr);
    EXPECT_TRUE(items[1].clipped);
    // The clip is the panel's width, not the 600 of Inner. The mask applies to what lies below the
    // panel, not to the panel's own image.
    EXPECT_NEAR(items[1].clip.width, 500, 1e-3);
    EXPECT_FALSE(items[0].clipped);
}

TEST_F(UiTest, InstantiatedCardsAreLaidOutAndClickTheirOwnCopies) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* list = AddRect("List", canvas, {540, 960}, {600, 1200});
    list->AddComponent<lp::VerticalLayoutGroup>();
    int unused = 0;
    GameObject* card = AddButton("Card", canvas, {0, 0}, unused, {600, 200});
    lp::Ref<lp::Text> label = AddRect("Label", card, {300, 100}, {600, 200})->AddComponent<lp::Text>("");
    // A listener that captures a Ref into the template: each copy's listener reaches its own label.
    card->GetComponent<lp::Button>()->onClick.AddListener([label] { label->SetText("clicked"); });
    // The copies are made from an inactive template, hence the SetActive(true) on each of them
    // below.
    card->SetActive(false);

    for (int i = 0; i < 3; ++i) lp::Instantiate(card, list)->SetActive(true);
    lp::UiTree::Layout();
    auto cards = list->children();
    ASSERT_EQ(cards.size(), 3u);
    lp::Rect second = cards[1]->GetComponent<lp::RectTransform>()->worldRect();
    // The list's top is 960 + 600 = 1560. Two cards of 200 without a gap reach 400 below it, so
    // the second one's bottom is at 1160.
    EXPECT_NEAR(second.y, 960 + 600 - 400, 1e-3);
    // A name of its own lets the paths below lead to this copy.
    cards[1]->SetName("Second");
    EXPECT_TRUE(game.Tap("Canvas/List/Second"));
    EXPECT_EQ(game.TextOf("Canvas/List/Second/Label"), "clicked");
    EXPECT_EQ(cards[0]->Find("Label")->GetComponent<lp::Text>()->text(), "");
    EXPECT_EQ(label->text(), "");
}

TEST(TextRuns, ColourTagsAndLineBreaks) {
    lp::Text text("Money: <color=#ff0000>-5</color><br>next\nline <b>as is</b>");
    auto runs = text.runs();
    // The empty run between the closing colour tag and the br tag counts too, as it carries the
    // line break. A newline character also ends a run, while the b tags stay in the last run as
    // plain text.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Money: ");
    EXPECT_EQ(runs[1].text, "-5");
    EXPECT_EQ(runs[1].color, (lp::Color{1, 0, 0, 1}));
    EXPECT_TRUE(runs[2].lineBreakAfter);
    EXPECT_EQ(runs[3].text, "next");
    EXPECT_EQ(text.plainText(), "Money: -5\nnext\nline <b>as is</b>");
    // A colour that can't be parsed leaves its opening tag in the text, but the closing tag is
    // still dropped.
    EXPECT_EQ(lp::Text("<color=#zz0000>x</color>").plainText(), "<color=#zz0000>x");
}

TEST_F(UiTest, BoxColliderBoundsFollowPositionAndScale) {
    GameObject* a = GameObject::Create("A");
    auto* box = a->AddComponent<lp::BoxCollider2D>();
    box->size = {2, 4};
    a->transform().SetLocalPosition({10, 10});
    a->transform().SetLocalScale({2, 1, 1});
    // The scale makes the box 2 * 2 = 4 wide and leaves it 4 high; around (10, 10) its lower left
    // corner is (8, 8).
    EXPECT_EQ(box->bounds(), (Rect{8, 8, 4, 4}));
    GameObject* b = GameObject::Create("B");
    b->AddComponent<lp::BoxCollider2D>()->size = {1, 1};
    EXPECT_FALSE(box->Overlaps(*b->GetComponent<lp::BoxCollider2D>()));
    // B now spans 10.5 to 11.5 on both axes, within A's 8 to 12; at the origin it reached only
    // 0.5.
    b->transform().SetLocalPosition({11, 11});
    EXPECT_TRUE(box->Overlaps(*b->GetComponent<lp::BoxCollider2D>()));
}

}  // namespace
