/*
 * Sends simulated taps, drags and keys through the input system and checks which object receives
 * them. A press first finds the frontmost object that can be hit, decided by canvas order and then
 * by sibling order; clicks and drags then go to that object or to a parent that handles them.
 * Tests name a target by its path or give screen positions. Counters and recorded call lists show
 * what arrived.
 */
#include <gtest/gtest.h>

#include "platform/scene/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using lp::GameObject;

TEST_F(UiTest, TapClicksOnlyAVisibleUncoveredInteractableButton) {
    struct Row {
        const char* what;
        // Lambdas without captures convert to this plain function pointer; one with a capture
        // would not compile.
        void (*arrange)(GameObject* button, GameObject* cover);
        bool clicks;
    };
    // A row starts with a 400 x 400 cover over the 200 x 100 button, so rows about the button
    // itself switch the cover off first.
    const Row rows[] = {
        {"plain", [](GameObject*, GameObject* cover) { cover->SetActive(false); }, true},
        {"hidden",
         [](GameObject* b, GameObject* cover) {
             cover->SetActive(false);
             b->SetActive(false);
         },
         false},
        {"covered", [](GameObject*, GameObject*) {}, false},
        {"cover lets hits through",
         [](GameObject*, GameObject* cover) { cover->GetComponent<lp::Image>()->SetRaycastTarget(false); },
         true},
        {"cover group blocks no hits",
         [](GameObject*, GameObject* cover) {
             cover->AddComponent<lp::CanvasGroup>()->SetBlocksRaycasts(false);
         },
         true},
        {"not interactable",
         [](GameObject* b, GameObject* cover) {
             cover->SetActive(false);
             b->GetComponent<lp::Button>()->SetInteractable(false);
         },
         false},
        {"group not interactable",
         [](GameObject* b, GameObject* cover) {
             cover->SetActive(false);
             b->parent()->AddComponent<lp::CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"button disabled",
         [](GameObject* b, GameObject* cover) {
             cover->SetActive(false);
             b->GetComponent<lp::Button>()->SetEnabled(false);
         },
         false},
    };
    for (const Row& row : rows) {
        lp::GameHarness local{lp::GameHarness::Options{{1080, 1920}, 0.02, false}};
        GameObject* canvas = AddCanvas("Canvas");
        GameObject* panel = AddRect("Panel", canvas, {540, 960}, {1080, 1920});
        int clicks = 0;
        GameObject* button = AddButton("Button", panel, {540, 960}, clicks);
        // Added to the canvas after the panel, so it lies in front of the panel and the button
        // inside it.
        GameObject* cover = AddImage("Cover", canvas, {540, 960}, {400, 400});
        row.arrange(button, cover);
        local.RunFrames(1);
        local.Tap("Canvas/Panel/Button");
        EXPECT_EQ(clicks, row.clicks ? 1 : 0) << row.what;
    }
}

TEST_F(UiTest, HigherSortingOrderIsInFrontWhateverTheTreeOrder) {
    int front = 0, back = 0;
    GameObject* top = AddCanvas("Top", 5);
    GameObject* bottom = AddCanvas("Bottom", 0);
    AddButton("Front", top, {540, 960}, front);
    AddButton("Back", bottom, {540, 960}, back);
    game.RunFrames(1);
    EXPECT_TRUE(game.Tap("Top/Front"));
    // The tap lands on the same point and Front takes it. Tap returns false because the named
    // object was not the one hit, and front reaches 2.
    EXPECT_FALSE(game.Tap("Bottom/Back"));
    EXPECT_EQ(front, 2);
    EXPECT_EQ(back, 0);

    // Hits are listed front to back and include the covered button.
    auto hits = game.engine().input().RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->name(), "Front");
    EXPECT_EQ(hits[1]->name(), "Back");

    top->GetComponent<lp::Canvas>()->SetSortingOrder(-1);
    game.Tap("Bottom/Back");
    EXPECT_EQ(back, 1);
}

TEST_F(UiTest, LaterSiblingIsInFrontWithinACanvas) {
    int first = 0, second = 0;
    GameObject* canvas = AddCanvas("Canvas");
    AddButton("First", canvas, {540, 960}, first);
    GameObject* later = AddButton("Second", canvas, {540, 960}, second);
    // Aims at First but reaches Second, the later sibling. Once Second is the first sibling it
    // lies behind, and the same tap reaches First.
    game.Tap("Canvas/First");
    later->SetAsFirstSibling();
    game.Tap("Canvas/First");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

// A sheet that takes press, drag and end of drag, like a bottom sheet dragged closed.
struct Sheet : lp::Component,
               lp::IPointerDownHandler,
               lp::IInitializePotentialDragHandler,
               lp::IBeginDragHandler,
               lp::IDragHandler,
               lp::IEndDragHandler {
    std::vector<std::string> calls;
    void OnPointerDown(const lp::PointerEventData&) override { calls.push_back("down"); }
    void OnInitializePotentialDrag(const lp::PointerEventData&) override { calls.push_back("potential"); }
    void OnBeginDrag(const lp::PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const lp::PointerEventData& d) override {
        calls.push_back("drag " + std::to_string(static_cast<int>(d.position.y)));
    }
    void OnEndDrag(const lp::PointerEventData&) override { calls.push_back("end"); }
};

TEST_F(UiTest, DragPastThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    int clicks = 0;
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* sheet = AddImage("Sheet", canvas, {540, 500}, {1080, 1000});
    auto* handler = sheet->AddComponent<Sheet>();
    AddButton("Button", sheet, {540, 500}, clicks);

    // The button handles the press, so the sheet gets no "down". The sheet is the button's parent
    // and handles drags, so it is still told of a possible one.
    game.Drag("Canvas/Sheet/Button", {0, -8}, 2);  // under the threshold: a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"potential"}));

    handler->calls.clear();
    // Three steps of -100 from y 500 give 400, 300 and 200. The first step passes the threshold
    // and brings both "begin" and the first "drag".
    game.Drag("Canvas/Sheet/Button", {0, -300}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(handler->calls,
              (std::vector<std::string>{"potential", "begin", "drag 400", "drag 300", "drag 200", "end"}));

    handler->calls.clear();
    // x 100 lies left of the button, which spans 440 to 640.
    game.DragAt({100, 500}, {100, 450}, 1);  // pressed on the sheet itself: it takes the press too
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"down", "potential", "begin", "drag 450", "end"}));
}

TEST_F(UiTest, ReleaseAwayFromThePressedButtonIsNoClick) {
    int a = 0, b = 0;
    GameObject* canvas = AddCanvas("Canvas");
    AddButton("A", canvas, {300, 960}, a);
    AddButton("B", canvas, {800, 960}, b);
    // A spans x 200 to 400 and B 700 to 900: pressed on one and released on the other, neither
    // counts a click.
    game.DragAt({300, 960}, {800, 960}, 1);
    EXPECT_EQ(a + b, 0);
}

TEST_F(UiTest, ScrollRectMovesItsContentWithinBounds) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* view = AddImage("View", canvas, {540, 960}, {1000, 1000});
    auto* scroll = view->AddComponent<lp::ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    auto* rect = content->AddComponent<lp::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // The content hangs from the top edge of the view and is 3000 high in a view of 1000, so its y
    // runs from 0 at the top to 3000 - 1000 = 2000 at the end.
    rect->SetSizeDelta({0, 3000});
    scroll->content = rect;
    int clicks = 0;
    AddButton("Item", content, {500, -100}, clicks)
        ->GetComponent<lp::RectTransform>()
        ->SetAnchors({0, 1}, {0, 1});

    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // 500 up out of a range of 2000 gives 1 - 500 / 2000 = 0.75.
    game.DragAt({540, 960}, {540, 1460}, 5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 500);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    game.DragAt({540, 960}, {540, 3960}, 5);  // held at the end
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 2000);
    // 3960 down from 2000 would go past the top, so y stops at 0.
    game.DragAt({540, 960}, {540, -3000}, 5);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 2000);
}

TEST_F(UiTest, PolledTouchAndDeviceKeys) {
    AddCanvas("Canvas");
    int backs = 0;
    game.engine().backKey.AddListener([&backs] { ++backs; });
    // The press is made between frames and shows in polling once the next frame has run. A touch
    // is Began for one frame, Stationary while held still, Ended for the frame after release, and
    // then gone.
    game.engine().input().PointerDown({10, 20});
    game.RunFrames(1);
    EXPECT_EQ(lp::Input::touchCount(), 1);
    EXPECT_EQ(lp::Input::GetTouch(0).phase, lp::TouchPhase::Began);
    EXPECT_TRUE(lp::Input::GetMouseButtonDown(0));
    game.RunFrames(1);
    EXPECT_EQ(lp::Input::GetTouch(0).phase, lp::TouchPhase::Stationary);
    game.engine().input().PointerUp({10, 20});
    game.RunFrames(1);
    EXPECT_EQ(lp::Input::GetTouch(0).phase, lp::TouchPhase::Ended);
    EXPECT_TRUE(lp::Input::GetMouseButtonUp(0));
    game.RunFrames(1);
    EXPECT_EQ(lp::Input::touchCount(), 0);

    // One key press reaches both the backKey listener and the polled state.
    game.PressKey(lp::DeviceKey::Back);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(lp::Input::GetKeyDown(lp::DeviceKey::Back));
}

TEST_F(UiTest, ButtonDestroyingItsOwnObjectOnClickIsSafe) {
    GameObject* canvas = AddCanvas("Canvas");
    int clicks = 0;
    GameObject* button = AddButton("Close", canvas, {540, 960}, clicks);
    // The object is destroyed while its own click is being handed out, so sending the event must
    // not depend on the button outliving its listeners.
    button->GetComponent<lp::Button>()->onClick.AddListener([button] { lp::Destroy(button); });
    game.Tap("Canvas/Close");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.Exists("Canvas/Close"));
    // The path names nothing now, so the tap has to pass without a click.
    game.Tap("Canvas/Close");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
