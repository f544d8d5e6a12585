// The dialogue pattern on the manual clock: typing speed, the row state machine with its skips,
// the delayed reveal, and each father dialogue's resume point and way out.

#include <string>

#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "player/PlayerAssetManagement.h"
#include "story/DialogueWithTheFather.h"
#include "story/DialogueWithTheFatherNew3.h"
#include "story/DialogueWithTheFather_4.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;
using RowState = DialogueScene::RowState;

// Fine frames, so that the 0.03 s waits land close to their moments.
class FineClock : public StoryTest {
 protected:
    // Frames of 1 ms. A wait ends on a frame boundary, so coarse frames would stretch each 0.03 s
    // wait and the counts below would drift.
    FineClock() : StoryTest(0.001) {}
};

// The length decides how many waits a text takes, so it is counted in UTF-16 units and not in the
// bytes of the UTF-8 string: the three Cyrillic letters are six bytes but count as 3.
TEST(DialogueText, LengthCountsSixteenBitUnits) {
    EXPECT_EQ(DialogueScene::Utf16Length(""), 0);
    EXPECT_EQ(DialogueScene::Utf16Length("abc"), 3);
    EXPECT_EQ(DialogueScene::Utf16Length("Сын"), 3);
    // A character beyond the basic plane is a surrogate pair.
    EXPECT_EQ(DialogueScene::Utf16Length("a\xF0\x9F\x98\x80"), 3);
    // A stray byte counts as one.
    EXPECT_EQ(DialogueScene::Utf16Length("a\xFF"), 2);
}

TEST_F(FineClock, OneCharacterIsTypedPerTypingSpeed) {
    // One-byte characters make the size of the shown text equal to the number of characters typed.
    SetText("DialogueWithTheFather", "dialogue_2", std::string(100, 'x'));
    game().LoadScene("DialogueWithTheFather_2");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), "x") << "the first character at once";
    game().Run(1.5);
    const auto typed = game().TextOf("Canvas/Tooltip/RowText").size();
    // 1.5 s holds 50 waits of 0.03 s, which with the first character gives at most 51. The lower
    // bound of 47 leaves room for waits that end a frame late.
    EXPECT_GE(typed, 47u);
    EXPECT_LE(typed, 51u);
    // Now 2.85 s have passed, about 95 waits, so the text must still be incomplete. The next step
    // goes to 3.1 s, past the full 3 s.
    game().Run(1.35);
    EXPECT_LT(game().TextOf("Canvas/Tooltip/RowText").size(), 100u) << "100 waits take 3 s";
    game().Run(0.25);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), std::string(100, 'x'));
}

TEST_F(FineClock, CyrillicAndWideCharactersAreTypedWhole) {
    // Four units in all: one for the letter, two for the wide character and one for the
    // exclamation mark.
    SetText("DialogueWithTheFather", "dialogue_2", "Я\xF0\x9F\x98\x80!");
    game().LoadScene("DialogueWithTheFather_2");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), "Я");
    // Just past the first wait at 0.03 s. The wide character appears whole, since half a pair
    // would not be valid text.
    game().Run(0.035);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), "Я\xF0\x9F\x98\x80");
    // At 0.065 s the second wait has passed as well. It belongs to the other half of the pair, so
    // nothing new appears.
    game().Run(0.03);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), "Я\xF0\x9F\x98\x80") << "the pair takes two waits";
    // At 0.1 s the third wait, due at 0.09 s, has brought the last character.
    game().Run(0.035);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"), "Я\xF0\x9F\x98\x80!");
}

// Walks the two rows through NotStarted, Typing and Done. A skip acts on the named row only while
// that row is being typed; before its start and after its end it changes nothing.
TEST_F(StoryTest, TwoRowsSkipInOrderAndAStaleSkipDoesNothing) {
    // Sixty characters take about 1.8 s, so 0.3 s after loading the first row is still being
    // typed.
    SetText("DialogueWithTheFather", "dialogue_1_row_1", std::string(60, 'a'));
    SetText("DialogueWithTheFather", "dialogue_1_row_2", std::string(60, 'b'));
    game().LoadScene("DialogueWithTheFather_1");
    auto* dialogue = Component<DialogueWithTheFather>("DialogueWithTheFather");
    ASSERT_NE(dialogue, nullptr);
    game().Run(0.3);
    EXPECT_EQ(dialogue->rowState(0), RowState::Typing);
    EXPECT_EQ(dialogue->rowState(1), RowState::NotStarted);

    dialogue->SkipTyping("row2");
    EXPECT_EQ(dialogue->rowState(1), RowState::NotStarted) << "row2 has not begun";
    EXPECT_TRUE(game().TextOf("Canvas/Tooltip/RowText_2").empty());

    // Completing the first row starts the second within the same call, so its first letter is
    // there before another frame has run.
    dialogue->SkipTyping("row1");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_1"), std::string(60, 'a'));
    EXPECT_EQ(dialogue->rowState(0), RowState::Done);
    EXPECT_EQ(dialogue->rowState(1), RowState::Typing);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), "b");

    game().Run(0.2);
    // No time passes between this copy and the comparison, so a difference could come from the
    // stale skip alone.
    const std::string partial = game().TextOf("Canvas/Tooltip/RowText_2");
    dialogue->SkipTyping("row1");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), partial) << "row1 is no longer typed";
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_1"), std::string(60, 'a'));

    dialogue->SkipTyping("row2");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), std::string(60, 'b'));
    EXPECT_EQ(dialogue->rowState(1), RowState::Done);
    // Longer than the 1.8 s the row would have needed. A typing routine that outlived the skip
    // would have changed the text by now.
    game().Run(3);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), std::string(60, 'b')) << "no routine types on";
}

// An empty row has nothing to wait for: it is Done right after loading, and the second row already
// shows its first letter. Otherwise the dialogue would hang on a row that never types.
TEST_F(StoryTest, AnEmptyFirstRowStartsTheSecondAtOnce) {
    SetText("DialogueWithTheFather", "dialogue_1_row_1", "");
    SetText("DialogueWithTheFather", "dialogue_1_row_2", "hello");
    game().LoadScene("DialogueWithTheFather_1");
    auto* dialogue = Component<DialogueWithTheFather>("DialogueWithTheFather");
    EXPECT_EQ(dialogue->rowState(0), RowState::Done);
    EXPECT_EQ(dialogue->rowState(1), RowState::Typing);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_1"), "");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), "h");
    // The four letters after the first need about 0.12 s.
    game().Run(0.5);
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), "hello");
    EXPECT_EQ(dialogue->rowState(1), RowState::Done);
}

TEST_F(StoryTest, TheSkipAreaCompletesWhicheverRowIsTyping) {
    SetText("DialogueWithTheFather", "dialogue_1_row_1", std::string(80, 'a'));
    SetText("DialogueWithTheFather", "dialogue_1_row_2", std::string(80, 'b'));
    game().LoadScene("DialogueWithTheFather_1");
    game().Run(0.2);
    // The tap names no row, so the scene has to find the one being typed. It completes the first,
    // which starts the second, and the next tap then completes that one.
    EXPECT_TRUE(game().Tap("Canvas/SkipArea")) << "taps on the balloon reach the skip area";
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_1"), std::string(80, 'a'));
    game().Tap("Canvas/Tooltip");
    EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText_2"), std::string(80, 'b'));
}

// The balloon fades in at once; the button after the scene's delay, touchable once it is in.
TEST_F(StoryTest, TheButtonIsRevealedAfterEachScenesDelay) {
    const struct {
        const char* scene;
        // Seconds from loading the scene until its button starts to appear.
        double delay;
    } rows[] = {
        {"DialogueWithTheFather_1", 0.7},  {"DialogueWithTheFather_2", 0.3},
        {"DialogueWithTheFather_3", 0.7},  {"DialogueWithTheFather_4", 0.7},
        {"CharacterThoughtsScene_1", 0.7}, {"CharacterThoughtsScene_2", 1.5},
        {"CharacterThoughtsScene_3", 1.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scene);
        game().LoadScene(row.scene);
        auto* balloon = Component<OpenPopupAnimation>("Canvas/Tooltip");
        auto* button = Component<OpenPopupAnimation>("Canvas/Button");
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(balloon->IsOpenInfo());
        // Checks at 0.05 s before and 0.05 s after the expected moment enclose the delay from both
        // sides.
        game().Run(row.delay - 0.05);
        EXPECT_FALSE(button->IsOpenInfo());
        EXPECT_FALSE(game().Tap("Canvas/Button")) << "not touchable while hidden";
        EXPECT_EQ(Scene(), row.scene);
        game().Run(0.1);
        EXPECT_TRUE(button->IsOpenInfo());
        // The button counts as open while it is still fading in, but becomes interactable when the
        // fade is over; hence the extra second.
        game().Run(1.0);
        EXPECT_TRUE(Component<lp::CanvasGroup>("Canvas/Button")->interactable());
    }
}

// Each scene writes itself as the resume point and reports its visit; continue loads the next
// scene and records it before that scene opens.
TEST_F(StoryTest, EachDialogueIsTheResumePointAndRecordsTheNext) {
    const struct {
        const char* scene;
        const char* visit;
        const char* next;
    } rows[] = {
        {"DialogueWithTheFather_1", "scene_training_speech_father_beginning_independent_life1",
         "DialogueWithTheFather_2"},
        {"DialogueWithTheFather_2", "scene_training_speech_father_beginning_independent_life2",
         "ChoosingTheAppearanceScene"},
        {"DialogueWithTheFather_3", "scene_training_speech_father_starting_capital1",
         "DialogueWithTheFather_4"},
        {"DialogueWithTheFather_4", "scene_training_speech_father_starting_capital2", "HomeScene"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scene);
        // The tap that ended the previous row loaded another scene, which reported its own visit.
        // Both lists are emptied so that the exact counts below refer to this row.
        clientside.clear();
        visits.clear();
        game().LoadScene(row.scene);
        EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), row.scene);
        ASSERT_EQ(visits.size(), 1u);
        EXPECT_EQ(visits[0], std::make_pair(std::string(row.visit), true));
        // Covers the longest delay here, 0.7 s, and the fade after it; an earlier tap would not
        // reach the button.
        game().Run(1.8);
        ASSERT_TRUE(game().Tap("Canvas/Button"));
        EXPECT_EQ(Scene(), row.next);
        ASSERT_EQ(clientside.size(), 1u);
        EXPECT_EQ(clientside[0].key, "DefaultScene");
        EXPECT_EQ(clientside[0].value, row.next);
        EXPECT_TRUE(clientside[0].save);
        EXPECT_EQ(clientside[0].activeScene, row.scene) << "recorded before the next scene opens";
    }
}

TEST_F(StoryTest, ContinueInTheLastDialogueShowsTheWholeText) {
    // 200 characters need about 6 s, so after 1.8 s a good part of the text is still missing.
    const std::string text(200, 'z');
    SetText("DialogueWithTheFather", "dialogue_4", text);
    game().LoadScene("DialogueWithTheFather_4");
    auto* dialogue = Component<DialogueWithTheFather_4>("DialogueWithTheFather");
    game().Run(1.8);
    // Without this condition the comparison after the call could hold simply because typing had
    // already finished.
    ASSERT_LT(dialogue->_rowText->text().size(), text.size());
    dialogue->NextHomeScene();
    // Read before the next frame, while the dialogue still exists; that frame brings the home
    // scene.
    EXPECT_EQ(dialogue->_rowText->text(), text);
    game().RunFrames(1);
    EXPECT_EQ(Scene(), "HomeScene");
}

// Opening the third dialogue grants the starting capital, again on every opening, but never
// beyond its bounds.
TEST_F(StoryTest, TheThirdDialogueGrantsTheStartingCapital) {
    // Money below 10000 is raised to 10000 and not added to: 9999 becomes 10000, and 15000 stays.
    // Attempts below 3 gain 3, so 0 becomes 3 and 2 becomes 5, while 3 and 5 stay as they are.
    // Opening the scene again thus cannot pile the grant up.
    const struct {
        int money;
        int attempts;
        int moneyAfter;
        int attemptsAfter;
    } rows[] = {{0, 0, 10000, 3}, {15000, 2, 15000, 5}, {9999, 3, 10000, 3}, {10000, 5, 10000, 5}};
    auto& assets = PlayerAssetManagement::Instance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.money);
        // The values are set before loading because the grant happens while the scene opens.
        assets.PlayerMoney = row.money;
        assets.PlayerIqAttempts = row.attempts;
        // Health starts below full in every row, so reaching 100 shows that the opening restores
        // it whatever the money and attempts are.
        assets.PlayerHealth = 40;
        game().LoadScene("DialogueWithTheFather_3");
        EXPECT_EQ(assets.PlayerMoney, row.moneyAfter);
        EXPECT_EQ(assets.PlayerIqAttempts, row.attemptsAfter);
        EXPECT_DOUBLE_EQ(assets.PlayerHealth, 100);
    }
}

TEST_F(StoryTest, TheMoneyPictureAppearsWithTheWholeFirstRow) {
    game().LoadScene("DialogueWithTheFather_3");
    auto* dialogue = Component<DialogueWithTheFatherNew3>("DialogueWithTheFather");
    EXPECT_FALSE(game().IsActive("Canvas/MoneyImage"));
    // Just past the 0.7 s delay of this scene. The money text follows the clock together with the
    // button, while the picture follows the first row, which is still being typed.
    game().Run(0.8);
    EXPECT_TRUE(Component<OpenPopupAnimation>("Canvas/MoneyText2")->IsOpenInfo()) << "with the button";
    EXPECT_FALSE(game().IsActive("Canvas/MoneyImage"));
    // Completing the row by a skip reveals the picture at once, without waiting for a frame.
    dialogue->SkipTyping("row1");
    EXPECT_TRUE(game().IsActive("Canvas/MoneyImage"));
}

}  // namespace
