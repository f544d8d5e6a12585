// The bottom sheet: opening, closing and the drag rules on the manual clock.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "core/PlayerPrefsSafe.h"
#include "core/SliderPanel.h"
#include "core/SoundConst.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// Raw pointers into the scene that MakeSheet builds, plus counters that stay at 0 until Listen
// connects them to the panel's events. The struct owns none of the objects it points to.
struct Sheet {
    SliderPanel* panel;
    lp::RectTransform* rect;
    lp::GameObject* background;
    int opened = 0;
    int closed = 0;
    int lockedTouches = 0;
};

// Wires the panel by hand and leaves it in the closed pose, with a background and an AudioManager
// beside it. Each test creates its KitWorld before calling this. iqSheet only sets the panel's
// flag; the lock in DragTable also needs a saved test.
Sheet MakeSheet(bool iqSheet = false) {
    auto* root = lp::GameObject::Create("Canvas");
    root->AddComponent<lp::RectTransform>();
    auto* canvas = root->AddComponent<lp::Canvas>();
    canvas->SetSpace(lp::CanvasSpace::Camera, 5);
    canvas->FitToScreen();
    auto* audioObject = lp::GameObject::Create("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    // The effect table has to be filled for the swap sound to reach the recorded plays that
    // DragTable counts.
    audio->_sfxSounds = AudioManager::DefaultEffects();

    auto* bg = lp::GameObject::Create("BlackBg", root);
    bg->AddComponent<lp::RectTransform>()->Stretch();
    bg->AddComponent<lp::Image>()->SetAlpha(0);
    // Starting inactive and transparent means that an active background at alpha 0.9 can only be
    // the result of OpenPanel.
    bg->SetActive(false);
    auto* sheetObject = lp::GameObject::Create("Sheet", root);
    auto* rect = sheetObject->AddComponent<lp::RectTransform>();
    rect->Stretch();
    auto* panel = sheetObject->AddComponent<SliderPanel>();
    panel->_panel = rect;
    panel->_black_bg = bg;
    panel->_isIQTestSwipPanel = iqSheet;
    // Set in world coordinates after Stretch, because the tests compare world y: 0 is the open
    // rest and kClosedWorldY the closed one.
    sheetObject->transform().SetPosition({0, SliderPanel::kClosedWorldY, 0});
    return Sheet{panel, rect, bg};
}

// The lambdas hold a reference to the caller's Sheet, so that variable must stay in place for as
// long as the panel can fire. Copying the Sheet after this call would leave the copy's counters
// standing still.
void Listen(Sheet& sheet) {
    sheet.panel->EndOpenLogic.AddListener([&sheet] { ++sheet.opened; });
    sheet.panel->EndCloseLogic.AddListener([&sheet] { ++sheet.closed; });
    sheet.panel->InvokeSwipInIQPanel.AddListener([&sheet] { ++sheet.lockedTouches; });
}

float WorldY(const Sheet& sheet) { return sheet.panel->gameObject()->transform().position().y; }

// Plays one whole gesture in the order potential drag, press, two moves, release. No frame runs in
// between, so the clock stands still and whatever the caller checks next is the state right at the
// release. A toY smaller than fromY is a downward drag.
void Drag(SliderPanel* panel, float fromY, float toY) {
    lp::PointerEventData data;
    data.pressPosition = {540, fromY};
    data.position = {540, fromY};
    panel->OnInitializePotentialDrag(data);
    panel->OnPointerDown(data);
    // The first move goes halfway: from 1500 to 1200 the pointer passes 1350 and then reaches
    // 1200, while pressPosition stays at 1500.
    data.position = {540, (fromY + toY) / 2};
    data.dragging = true;
    panel->OnDrag(data);
    data.position = {540, toY};
    panel->OnDrag(data);
    panel->OnEndDrag(data);
}

int Plays(const lp::NullAudio& audio, const std::string& clip) {
    int count = 0;
    for (const auto& played : audio.played()) count += played.clip == clip ? 1 : 0;
    return count;
}

TEST(SliderPanel, OpensToRestAndFiresItsEventOnce) {
    KitWorld world;
    Sheet sheet = MakeSheet();
    Listen(sheet);
    world.Frame();
    sheet.panel->OpenPanel();
    // IsOpen turns true and the background appears within the call itself, before any time passes;
    // EndOpenLogic comes only when the movement ends.
    EXPECT_TRUE(sheet.panel->IsOpen());
    EXPECT_TRUE(sheet.background->activeSelf());
    sheet.panel->OpenPanel();  // already open: nothing new
    world.Run(0.55);
    EXPECT_NEAR(WorldY(sheet), 0.0f, 1e-3);
    EXPECT_EQ(sheet.opened, 1);
    EXPECT_NEAR(sheet.background->GetComponent<lp::Image>()->alpha(), 0.9f, 1e-3);
}

// Each row: a drag from y 1500 by `down` pixels (negative: upward) on an open sheet.
TEST(SliderPanel, DragTable) {
    struct Row {
        const char* name;
        float down;
        bool iqSheet;
        bool savedTest;
        bool closes;
        int lockedTouches;
    };
    // The rows at 299 and 300 pin the threshold as inclusive: a release at 1201 springs back, one
    // at 1200 closes. The IQ rows drag 400, well past it, so only the lock can keep that sheet
    // open.
    const Row rows[] = {
        {"below threshold springs back", 299, false, false, false, 0},
        {"at threshold closes", 300, false, false, true, 0},
        {"upward springs back", -200, false, false, false, 0},
        {"locked IQ sheet springs back", 400, true, true, false, 2},
        {"IQ sheet without a saved test closes", 400, true, false, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last row depends on a fresh world: it expects no saved test, while the row before it
        // writes one.
        KitWorld world;
        if (row.savedTest) PlayerPrefsSafe::SetString("SaveIQModel", R"({"iq_test_id":1})");
        Sheet sheet = MakeSheet(row.iqSheet);
        Listen(sheet);
        world.Frame();
        sheet.panel->OpenPanel();
        world.Run(0.6);
        // A drag means nothing on a sheet still moving, so a failure here ends the whole test,
        // later rows included.
        ASSERT_EQ(sheet.opened, 1);

        Drag(sheet.panel, 1500, 1500 - row.down);
        // The locked sheet is covered here too: the lock refuses the close, not the movement under
        // the finger.
        if (row.down > 0 && !row.closes) {
            EXPECT_LT(WorldY(sheet), 0.0f);  // follows the finger down
        }
        EXPECT_EQ(sheet.lockedTouches, row.lockedTouches);
        if (row.closes) {
            // Together the two runs bound the close: still going 0.7 s after the release, finished
            // by 0.85 s.
            world.Run(0.7);
            EXPECT_TRUE(sheet.panel->IsOpen());  // still closing
            world.Run(0.15);
            EXPECT_FALSE(sheet.panel->IsOpen());
            EXPECT_NEAR(WorldY(sheet), SliderPanel::kClosedWorldY, 1e-3);
            EXPECT_EQ(sheet.closed, 1);
            EXPECT_FALSE(sheet.background->activeSelf());
            EXPECT_EQ(Plays(*world.audio, SoundConst::SX_SCREEN_SWAP), 1);
        } else {
            // Longer than the 0.85 s a close may take, so a close begun by mistake would have
            // ended and shown up in the checks below.
            world.Run(1.05);
            EXPECT_TRUE(sheet.panel->IsOpen());
            EXPECT_NEAR(WorldY(sheet), 0.0f, 1e-3);
            EXPECT_NEAR(sheet.rect->offsetMin().y, 0.0f, 1e-3);
            EXPECT_EQ(sheet.closed, 0);
            EXPECT_EQ(Plays(*world.audio, SoundConst::SX_SCREEN_SWAP), 0);
        }
    }
}

TEST(SliderPanel, MomentCloseDropsIsOpenAtTheStart) {
    for (bool moment : {false, true}) {
        SCOPED_TRACE(moment);
        KitWorld world;
        Sheet sheet = MakeSheet();
        sheet.panel->_isMomentClose = moment;
        world.Frame();
        sheet.panel->OpenPanel();
        world.Run(0.6);
        sheet.panel->ClosePanel();
        // Checked before any time passes. With the flag set, IsOpen is already false here; without
        // it, the sheet counts as open until the close ends.
        EXPECT_EQ(sheet.panel->IsOpen(), !moment);
        world.Run(0.85);
        EXPECT_FALSE(sheet.panel->IsOpen());
    }
}

// ClosePanel has no guard like the one that makes a second OpenPanel do nothing: even on a sheet
// that never opened, each call runs a full close and fires EndCloseLogic.
TEST(SliderPanel, ClosingAClosedSheetReplaysTheClose) {
    KitWorld world;
    Sheet sheet = MakeSheet();
    Listen(sheet);
    world.Frame();
    sheet.panel->ClosePanel();
    world.Run(0.85);
    sheet.panel->ClosePanel();
    world.Run(0.85);
    EXPECT_EQ(sheet.closed, 2);
}

// Opening and closing overlap: no movement kills another, every tween's completion runs, and
// the later-finishing movement decides where the sheet ends.
TEST(SliderPanel, OverlappingMovesEachFinish) {
    enum Step { Open, Close };
    struct Row {
        const char* name;
        bool moment;
        // The sheet starts closed; each step is given `after` seconds after the previous one.
        std::vector<std::pair<Step, double>> steps;
        int opened, closed;
        float endY;
    };
    // In the last row the close starts at 0.6 s and the second open at 1.2 s. The close ends by
    // 1.45 s and the open after it, so the sheet rests at 0 although both movements ran to
    // completion.
    const Row rows[] = {
        {"close during the opening", false, {{Open, 0}, {Close, 0.2}}, 1, 1, SliderPanel::kClosedWorldY},
        {"second close during a close",
         false,
         {{Open, 0}, {Close, 0.6}, {Close, 0.3}},
         1,
         2,
         SliderPanel::kClosedWorldY},
        // Still open until the close ends, so the open changes nothing.
        {"open during a close",
         false,
         {{Open, 0}, {Close, 0.6}, {Open, 0.4}},
         1,
         1,
         SliderPanel::kClosedWorldY},
        // Closed at once, so the open runs beside the close and finishes after it.
        {"open during a moment close", true, {{Open, 0}, {Close, 0.6}, {Open, 0.6}}, 2, 1, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KitWorld world;
        Sheet sheet = MakeSheet();
        sheet.panel->_isMomentClose = row.moment;
        Listen(sheet);
        world.Frame();
        for (const auto& [step, after] : row.steps) {
            // The wait comes before its step, so a first step with 0 acts at once and the last
            // step is followed only by the final run below.
            world.Run(after);
            if (step == Open) {
                sheet.panel->OpenPanel();
            } else {
                sheet.panel->ClosePanel();
            }
        }
        // One second outlasts a close of up to 0.85 s, so both event counts are final when they
        // are compared.
        world.Run(1.0);
        EXPECT_EQ(sheet.opened, row.opened);
        EXPECT_EQ(sheet.closed, row.closed);
        EXPECT_NEAR(WorldY(sheet), row.endY, 1e-3);
    }
}

}  // namespace
