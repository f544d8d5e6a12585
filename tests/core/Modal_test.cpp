// Confirmations as modals on a scene played by taps: the blocker behind one takes every tap and
// drag from the start of its opening to the end of its closing, and one modal shows at a time.
#include <gtest/gtest.h>

#include "core/OpenPopupAnimation.h"
#include "core/UiKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "tests/support/GameHarness.h"

namespace {

// Counts the drags that reach it (a sheet that can be pulled down).
class DragCount : public lp::Component, public lp::IDragHandler {
 public:
    int drags = 0;
    void OnDrag(const lp::PointerEventData&) override { ++drags; }
};

class ModalTest : public ::testing::Test {
 protected:
    void SetUp() override {
        lp::SceneManager::Register("ModalScene", [this] {
            lp::GameObject* canvas = uikit::Canvas("Canvas");
            lp::GameObject* sheet = uikit::Rect("Sheet", canvas, {0.5f, 0.5f}, {1080, 1920});
            sheet->AddComponent<lp::Image>()->SetColor(uikit::kPanel);
            sheetDrags = sheet->AddComponent<DragCount>();
            uikit::Button("Row", sheet, {0.5f, 0.8f}, {800, 200}, "row", [this] { ++rowTaps; });
            first = MakeConfirmation("First", sheet, firstTaps);
            second = MakeConfirmation("Second", sheet, secondTaps);
        });
        game.LoadScene("ModalScene");
    }

    OpenPopupAnimation* MakeConfirmation(const std::string& name, lp::GameObject* parent, int& taps) {
        lp::GameObject* popup = uikit::Picture(name, parent, {0.5f, 0.5f}, {800, 500})->gameObject();
        uikit::MakeModal(popup);
        uikit::Button("Yes", popup, {0.5f, 0.2f}, {300, 90}, "yes", [&taps] { ++taps; });
        return popup->GetComponent<OpenPopupAnimation>();
    }

    lp::GameHarness game{lp::GameHarness::Quiet(0.02)};
    DragCount* sheetDrags = nullptr;
    OpenPopupAnimation* first = nullptr;
    OpenPopupAnimation* second = nullptr;
    int rowTaps = 0, firstTaps = 0, secondTaps = 0;
};

TEST_F(ModalTest, TheBlockerTakesEveryTouchBehindAndOneModalShowsAtATime) {
    ASSERT_TRUE(game.Tap("Canvas/Sheet/Row"));
    EXPECT_EQ(rowTaps, 1);
    EXPECT_FALSE(game.IsActive("Canvas/Sheet/FirstBlocker"));

    // From the first moment of the fade-in, the row and the sheet behind take nothing.
    first->Open(1.0f);
    game.RunFrames(1);
    EXPECT_TRUE(game.IsActive("Canvas/Sheet/FirstBlocker"));
    EXPECT_FALSE(game.Tap("Canvas/Sheet/Row"));
    game.Drag("Canvas/Sheet/Row", {0, -400});
    EXPECT_EQ(rowTaps, 1);
    EXPECT_EQ(sheetDrags->drags, 0);
    game.Run(1.1);
    ASSERT_TRUE(game.Tap("Canvas/Sheet/First/Yes"));
    EXPECT_EQ(firstTaps, 1);
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), first);

    // A second modal takes the first one's place.
    second->Open(1.0f);
    game.Run(1.1);
    EXPECT_FALSE(first->IsOpenInfo());
    EXPECT_FALSE(game.IsActive("Canvas/Sheet/FirstBlocker"));
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), second);
    ASSERT_TRUE(game.Tap("Canvas/Sheet/Second/Yes"));
    EXPECT_EQ(secondTaps, 1);
    EXPECT_EQ(firstTaps, 1);

    // Still blocking while it fades out; closed, the sheet answers again.
    second->Close(0.5f);
    game.RunFrames(2);
    EXPECT_FALSE(game.Tap("Canvas/Sheet/Row"));
    game.Run(0.6);
    EXPECT_EQ(OpenPopupAnimation::ShownModal(), nullptr);
    EXPECT_FALSE(game.IsActive("Canvas/Sheet/SecondBlocker"));
    ASSERT_TRUE(game.Tap("Canvas/Sheet/Row"));
    EXPECT_EQ(rowTaps, 2);
}

}  // namespace
