// Popup fades and the snackbar on the manual clock.

#include <gtest/gtest.h>

#include "core/DotweenClearAllTween.h"
#include "core/OpenPopupAnimation.h"
#include "core/Snackbar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/core/KitWorld.h"

namespace {

using kit::KitWorld;

// Steps popup fades and the snackbar on KitWorld's clock and reads the outcome from the
// CanvasGroup: its alpha and its two touch flags. MakePopup builds a closed popup, and
// MakeSnackbar hangs one under its own object, so the snackbar cases run through the same fades.
// The open state changes at the call, as IsOpenInfo shows, while alpha follows over the next
// frames, so the tests run the clock a little past a fade before they look for its end state.
struct Popup {
    OpenPopupAnimation* popup;
    lp::CanvasGroup* group;
    int closed = 0;
    int visits = 0;
};

Popup MakePopup() {
    auto* object = lp::GameObject::Create("Popup");
    auto* group = object->AddComponent<lp::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto* popup = object->AddComponent<OpenPopupAnimation>();
    popup->_canvasGroup = group;
    return Popup{popup, group};
}

bool Touchable(const Popup& p) { return p.group->interactable() && p.group->blocksRaycasts(); }

TEST(OpenPopupAnimation, FadeStates) {
    KitWorld world;
    Popup p = MakePopup();
    // The listener writes into p itself, so p has to stay in place and outlive the popup's events.
    p.popup->_closePanel.AddListener([&p] { ++p.closed; });
    p.popup->_regVizitEvent.AddListener([&p] { ++p.visits; });
    world.Frame();

    // Fading in: not touchable until the fade ends.
    p.popup->OpenPopupDefault();
    EXPECT_TRUE(p.popup->IsOpenInfo());
    EXPECT_EQ(p.visits, 1);
    world.Run(0.5);
    EXPECT_FALSE(Touchable(p));
    world.Run(0.55);
    EXPECT_NEAR(p.group->alpha(), 1.0f, 1e-3);
    EXPECT_TRUE(Touchable(p));

    // Fading out: still touchable until the fade ends; reopened meanwhile it never reports closed.
    p.popup->OpenPopupDefault();
    // The same call toggles: the popup was open, so this one closes it, and IsOpenInfo turns false
    // when the fade-out starts, not when it ends.
    EXPECT_FALSE(p.popup->IsOpenInfo());
    world.Run(0.25);
    EXPECT_TRUE(Touchable(p));
    // Opening 0.25 s into the fade-out has to drop that fade, since its end is what reports closed
    // and takes touches away.
    p.popup->Open(1.0f);
    world.Run(0.5);
    EXPECT_FALSE(p.group->interactable()) << "an opening takes no tap";
    world.Run(0.6);
    EXPECT_EQ(p.closed, 0);
    EXPECT_TRUE(Touchable(p));
    EXPECT_NEAR(p.group->alpha(), 1.0f, 1e-3);

    // Closed, then reopened and closed again during the fade-in: never becomes touchable.
    p.popup->Close(0.5f);
    world.Run(0.55);
    EXPECT_EQ(p.closed, 1);
    EXPECT_FALSE(Touchable(p));
    p.popup->Open(1.0f);
    world.Run(0.5);
    p.popup->Close(0.5f);
    // 1.1 s goes past the end of the closing fade at 0.5 s and also past the point where the
    // dropped fade-in would have ended, so a leftover of it would show.
    world.Run(1.1);
    EXPECT_FALSE(Touchable(p));
    EXPECT_NEAR(p.group->alpha(), 0.0f, 1e-3);
    EXPECT_EQ(p.closed, 2);

    // Close on a closed popup replays the fade-out and reports closed again.
    p.popup->Close(0.5f);
    world.Run(0.55);
    EXPECT_EQ(p.closed, 3);
}

TEST(OpenPopupAnimation, OpenOnAnOpenPopupStartsNoFade) {
    KitWorld world;
    Popup p = MakePopup();
    world.Frame();
    p.popup->Open(1.0f);
    world.Run(1.05);
    p.popup->Open(1.0f);
    // Read without running the clock: a fade-in blocks touches while it runs, so one started by
    // the second Open would show here.
    EXPECT_TRUE(Touchable(p));
    EXPECT_EQ(p.visits, 0);  // no listener bound in this case
}

struct Bar {
    Snackbar* snackbar;
    OpenPopupAnimation* popup;
    lp::Text* text;
};

Bar MakeSnackbar() {
    auto* object = lp::GameObject::Create("SnackbarCanvas");
    Popup p = MakePopup();
    p.popup->gameObject()->SetParent(object);
    auto* textObject = lp::GameObject::Create("Message", object);
    auto* text = textObject->AddComponent<lp::Text>();
    auto* snackbar = object->AddComponent<Snackbar>();
    snackbar->_snackbar = p.popup;
    snackbar->_messageText = text;
    return Bar{snackbar, p.popup, text};
}

// Two messages 2 s apart: the second shows at once, the first call's close still hides it at 3 s.
TEST(Snackbar, ClosesThreeSecondsAfterEachCall) {
    KitWorld world;
    Bar bar = MakeSnackbar();
    world.Frame();
    bar.snackbar->OpenSnackbar("first", "", "");
    EXPECT_EQ(bar.text->text(), "first");
    EXPECT_TRUE(bar.popup->IsOpenInfo());
    world.Run(2.0);
    bar.snackbar->OpenSnackbar("second", "", "");
    EXPECT_EQ(bar.text->text(), "second");
    // The clock reaches 2.95 s, then 3.05 s after the first call. The popup closes between the
    // two, though the second message has been up for just 1.05 s.
    world.Run(0.95);
    EXPECT_TRUE(bar.popup->IsOpenInfo());
    world.Run(0.1);
    EXPECT_FALSE(bar.popup->IsOpenInfo());
    world.Run(0.5);
    EXPECT_NEAR(bar.popup->_canvasGroup->alpha(), 0.0f, 1e-3);
}

TEST(Snackbar, LocalizedEntryFollowsTheLanguageUntilALiteralReplacesIt) {
    KitWorld world;
    auto localization = std::make_shared<lp::LocalizationService>();
    lp::Services::SetLocalization(localization);
    ASSERT_TRUE(localization->LoadTable("ExceptionError",
                                        R"({"query_error":{"en":"Query error","ru":"Ошибка запроса"}})"));
    localization->SelectLocale("en");
    Bar bar = MakeSnackbar();
    world.Frame();
    bar.snackbar->OpenSnackbar("", "query_error", "ExceptionError");
    EXPECT_EQ(bar.text->text(), "Query error");
    localization->SelectLocale("ru");
    EXPECT_EQ(bar.text->text(), "Ошибка запроса");
    // A literal message lets go of the table entry, so the change of language below must not
    // overwrite it.
    bar.snackbar->OpenSnackbar("plain", "", "");
    localization->SelectLocale("en");
    EXPECT_EQ(bar.text->text(), "plain");
}

TEST(Snackbar, SecondCopyRemovesItself) {
    KitWorld world;
    Bar first = MakeSnackbar();
    world.Frame();
    // The copy is gone after the next frame, so the pointers returned here are not kept.
    MakeSnackbar();
    world.Frame();
    EXPECT_EQ(Snackbar::Instance(), first.snackbar);
    EXPECT_EQ(lp::FindObject("SnackbarCanvas"), first.snackbar->gameObject());
}

// Stopping all tweens in the middle of the snackbar's fade-out leaves it closed, not half-visible
// and catching touches.
TEST(Snackbar, StoppingAllTweensMidFadeLeavesItSettled) {
    KitWorld world;
    Bar bar = MakeSnackbar();
    world.Frame();
    bar.snackbar->OpenSnackbar("bye", "", "");
    world.Run(3.2);
    ASSERT_FALSE(bar.popup->IsOpenInfo());
    // Makes sure the fade-out is really under way at 3.2 s; had it finished, the checks below
    // would pass without testing the stop.
    ASSERT_GT(bar.popup->_canvasGroup->alpha(), 0.1f);
    DotweenClearAllTween::Clear();
    world.Frame();
    EXPECT_FLOAT_EQ(bar.popup->_canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(bar.popup->_canvasGroup->blocksRaycasts());
    EXPECT_FALSE(bar.popup->_canvasGroup->interactable());
}

}  // namespace
