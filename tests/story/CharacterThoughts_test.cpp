// The hero's thought scenes: the character's text, the closing word, and the tutorial step each
// scene writes.

#include <algorithm>
#include <string>

#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "platform/ui/Image.h"
#include "story/CharacterThoughtsScenes.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::StoryTest;

// The text entry ends in the stored character id: character 3 gives "text_thought_2_3", and with
// nothing stored the ending is 0.
TEST_F(StoryTest, TheSecondThoughtFollowsTheStoredCharacter) {
    const struct {
        int characterId;  // 0: none stored
        const char* entry;
    } rows[] = {{3, "text_thought_2_3"}, {0, "text_thought_2_0"}, {2, "text_thought_2_2"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        // The first row leaves 3 in the preferences, so the row for no character has to delete the
        // key and not merely skip storing one.
        if (row.characterId != 0)
            PlayerPrefsSafe::SetInt("CharacterId", row.characterId);
        else
            PlayerPrefsSafe::DeleteKey("CharacterId");
        game().LoadScene("CharacterThoughtsScene_2");
        auto* scene = Component<CharacterThoughtsScene_2>("CharacterThoughtsScene");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->_stringEvent.table, "LocalizeCharacterThoughtsScene");
        EXPECT_EQ(scene->_stringEvent.entry, row.entry);
        // Completes the text at once, so the balloon can be compared with the whole localized
        // string and not with a part of it.
        scene->SkipTyping();
        EXPECT_EQ(game().TextOf("Canvas/Tooltip/RowText"),
                  lp::Services::Localization().Get("LocalizeCharacterThoughtsScene", row.entry));
    }
}

// The closing word depends on the thought being complete, by a skip or by typing to the end; both
// ways are run here.
TEST_F(StoryTest, TheClosingWordAppearsOnceTheThoughtIsWhole) {
    game().LoadScene("CharacterThoughtsScene_3");
    // The third thought writes its step as soon as it opens, before any tap.
    EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), "Step_CharacterThoughtsScene_3");
    auto* scene = Component<CharacterThoughtsScene_3>("CharacterThoughtsScene");
    auto* word = Component<OpenPopupAnimation>("Canvas/Tooltip/BottomWord");
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(word->IsOpenInfo());
    scene->SkipTyping();
    EXPECT_TRUE(word->IsOpenInfo());
    scene->SkipTyping();
    EXPECT_TRUE(word->IsOpenInfo()) << "a second skip leaves it shown";

    // Typed out without a skip, it appears too.
    game().LoadScene("CharacterThoughtsScene_3");
    // The scene was loaded again, so the earlier pointer belongs to the previous one and the word
    // must be looked up anew.
    word = Component<OpenPopupAnimation>("Canvas/Tooltip/BottomWord");
    game().Run(10);
    EXPECT_TRUE(word->IsOpenInfo());
}

TEST_F(StoryTest, EachThoughtWritesItsStepOnLeaving) {
    const struct {
        const char* scene;
        const char* visit;
        // Second half of the expected visit record. The first thought reports false here, the
        // other two true.
        bool visitIsScreen;
        const char* next;
        // Step expected right after opening; "before" means that opening left the value untouched.
        const char* stepOnOpen;
        // Step expected after the button has led to the next scene, including what that scene
        // writes while it opens.
        const char* step;
    } rows[] = {
        {"CharacterThoughtsScene_1", "scene_training_speech_hero_need_employment", false, "HomeScene",
         "before", "Step_SLGJob"},
        {"CharacterThoughtsScene_2", "scene_training_speech_hero_need_lifestyle_changes", true,
         "CharacterThoughtsScene_3", "before", "Step_CharacterThoughtsScene_3" /* the third opened */},
        {"CharacterThoughtsScene_3", "scene_training_speech_hero_time_change_habits", true, "HomeScene",
         "Step_CharacterThoughtsScene_3", "Step_TargetBtn2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scene);
        // Both preferences are reset for each row, because the row before has changed them.
        // "before" is a marker that no scene writes.
        PlayerPrefsSafe::SetString("DefaultScene", "HomeScene");
        PlayerPrefsSafe::SetString("MemoryLastStep", "before");
        visits.clear();
        game().LoadScene(row.scene);
        EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), row.stepOnOpen);
        ASSERT_FALSE(visits.empty());
        EXPECT_EQ(visits[0], std::make_pair(std::string(row.visit), row.visitIsScreen));
        // Long enough for the latest button, which appears 1.5 s after loading and then has to
        // fade in before it takes a tap.
        game().Run(2.7);
        ASSERT_TRUE(game().Tap("Canvas/Button"));
        EXPECT_EQ(Scene(), row.next);
        EXPECT_EQ(PlayerPrefsSafe::GetString("MemoryLastStep"), row.step);
        // The step goes into the client-side record too, which "setUser" carries to the server.
        const auto carried = [this](const std::string& step) {
            // Searches all records, since leaving may add entries under other keys as well. The
            // save flag must be set too, so a matching key and value are not enough.
            return std::any_of(clientside.begin(), clientside.end(), [&step](const Record& record) {
                return record.key == "MemoryLastStep" && record.value == step && record.save;
            });
        };
        EXPECT_TRUE(carried(row.step));
        // For a scene that writes a step on opening, that earlier step must be in the record as
        // well and not just the final one.
        if (std::string(row.stepOnOpen) != "before") {
            EXPECT_TRUE(carried(row.stepOnOpen));
        }
    }
    // Only the first thought is a resume point.
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "HomeScene");
    // The loop ended with the resume point still at the value set for its last row. Loading the
    // first thought now shows the contrast, as it stores its own name there.
    game().LoadScene("CharacterThoughtsScene_1");
    EXPECT_EQ(PlayerPrefsSafe::GetString("DefaultScene"), "CharacterThoughtsScene_1");
}

TEST_F(StoryTest, ThePortraitShowsTheChosenAppearanceForEachThought) {
    PlayerPrefsSafe::SetString("CharacterImageName", "appearance_asianman");
    // Each thought has its own picture of the same appearance, with the scene number as ending:
    // the second uses "appearance_asianman_2".
    for (int n = 1; n <= 3; ++n) {
        game().LoadScene("CharacterThoughtsScene_" + std::to_string(n));
        EXPECT_EQ(Component<lp::Image>("Canvas/Speaker")->sprite(),
                  "CharacterThoughtsScene/appearance_asianman_" + std::to_string(n));
    }
    // A picture that does not exist leaves the portrait as it is.
    PlayerPrefsSafe::SetString("CharacterImageName", "no_such_look");
    // The scene is loaded afresh, so no picture from the loop above can remain, and the portrait
    // stays without a sprite.
    game().LoadScene("CharacterThoughtsScene_1");
    EXPECT_FALSE(Component<lp::Image>("Canvas/Speaker")->hasSprite());
}

}  // namespace
