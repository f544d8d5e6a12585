/*
 * Drives input fields through simulated taps and typing, and checks the play state of a particle
 * system and the lookup of sprites. TypeInto does a whole edit, from focusing the field to ending
 * it, while Tap with TextInput leaves the field focused until a press lands elsewhere. Listeners
 * record the reported texts, so refused input shows as a missing entry.
 */
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using lp::GameObject;

TEST_F(UiTest, InputFieldTakesTypingWhileFocusedAndReportsTheEnd) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* box = AddImage("Name", canvas, {540, 960}, {600, 100});
    auto* field = box->AddComponent<lp::InputField>();
    GameObject* label = AddRect("Text", box, {300, 50}, {600, 100});
    field->textComponent = label->AddComponent<lp::Text>();
    // The limit counts letters, not bytes: the three Cyrillic letters typed first already take six
    // bytes in UTF-8.
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    game.engine().input().TextInput("ignored");  // not focused
    game.RunFrames(1);
    EXPECT_EQ(field->text(), "");

    game.TypeInto("Canvas/Name", "Ива");
    EXPECT_EQ(field->text(), "Ива");
    EXPECT_EQ(game.TextOf("Canvas/Name/Text"), "Ива");
    EXPECT_EQ(ends, (std::vector<std::string>{"Ива"}));
    EXPECT_FALSE(field->isFocused());

    game.Tap("Canvas/Name");
    // Three letters held plus three new ones make six, and the piece is refused whole instead of
    // being cut to fit. Backspace then removes one full letter, which leaves room for two more.
    game.engine().input().TextInput("нов");  // over the limit of 5 letters: refused
    game.engine().input().Backspace();
    game.engine().input().TextInput("ан");
    game.RunFrames(1);
    EXPECT_EQ(field->text(), "Иван");
    game.TapAt({10, 10});  // a press elsewhere ends the edit
    EXPECT_EQ(ends.back(), "Иван");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ива", "Ив", "Иван"}));
}

TEST_F(UiTest, IntegerInputFieldRefusesOtherCharacters) {
    GameObject* canvas = AddCanvas("Canvas");
    auto* field = AddImage("Age", canvas, {540, 960}, {600, 100})->AddComponent<lp::InputField>();
    field->SetContentType(lp::InputContent::Integer);
    game.TypeInto("Canvas/Age", "-12a");
    // One wrong character rejects the whole piece, so not even the leading -12 is kept.
    EXPECT_EQ(field->text(), "");
    game.TypeInto("Canvas/Age", "-12");
    EXPECT_EQ(field->text(), "-12");
}

TEST_F(UiTest, ParticleStandInAndSprites) {
    auto* particles = GameObject::Create("Fx")->AddComponent<lp::ParticleSystem>();
    EXPECT_FALSE(particles->isPlaying());
    particles->Play();
    EXPECT_TRUE(particles->isPlaying());
    particles->gameObject()->SetActive(false);
    // Deactivating the object ends the playing state without a call to Stop().
    EXPECT_FALSE(particles->isPlaying());
    particles->gameObject()->SetActive(true);
    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());

    EXPECT_FALSE(lp::Resources::SpriteExists("no/such/picture"));
    EXPECT_FALSE(lp::Resources::SpriteExists("../../etc/passwd"));
    EXPECT_TRUE(lp::Resources::SpriteFile("").empty());
}

}  // namespace
