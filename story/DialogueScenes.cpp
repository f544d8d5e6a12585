// The scenes built on the dialogue pattern: the father's four speeches of a new life and the
// hero's three thoughts.

#include <functional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/InitializationPlayer.h"
#include "story/CTSSetPhotoPerson.h"
#include "story/CharacterThoughtsScenes.h"
#include "story/DialogueLayout.h"
#include "story/DialogueWithTheFather.h"
#include "story/DialogueWithTheFatherNew3.h"
#include "story/DialogueWithTheFather_2.h"
#include "story/DialogueWithTheFather_4.h"
#include "story/DialogueWithTheFather_5.h"
#include "story/StoryScenes.h"
#include "story/StoryUi.h"

namespace {

const std::string kFatherTable = "DialogueWithTheFather";
// The inline constant is defined earlier in this translation unit through the included header, so
// it is initialised before this copy is made.
const std::string kThoughtsTable = CharacterThoughtsScene_2::LOC_TABLE;
constexpr float kButtonY = 0.1f;

// What a builder needs for further wiring: the component, owned by its game object, and the layout
// pointers.
template <class Dialogue>
struct Built {
    Dialogue* dialogue;
    DialogueLayout layout;
};

// Wires a dialogue component to its layout and its continue button.
template <class Dialogue>
Built<Dialogue> DialogueSceneOf(const std::string& objectName, Speaker speaker, int rows,
                                std::function<void(Dialogue&)> skip, void (Dialogue::*next)(),
                                const std::string& buttonLabel) {
    // The component is created before the layout because the tap and click handlers capture a Ref
    // to it. They check that Ref on each call, so a tap after the component is gone does nothing.
    // The row texts and string references are filled in later by the callers, so the dialogue must
    // not open before the builder has returned.
    auto* dialogue = lp::GameObject::Create(objectName)->AddComponent<Dialogue>();
    lp::Ref<Dialogue> ref(dialogue);
    DialogueLayout layout = BuildDialogueLayout(speaker, rows, [ref, skip] {
        if (ref) skip(*ref);
    });
    dialogue->_tooltip = layout.tooltip;
    dialogue->_button = RevealedButton(layout.canvas, "Button", kButtonY, buttonLabel, [ref, next] {
        if (ref) (ref.get()->*next)();
    });
    return {dialogue, layout};
}

// The father's two-row speeches; the skip area completes whichever row is typing.
template <class Dialogue>
Built<Dialogue> FatherTwoRows(const std::string& entry, void (Dialogue::*next)()) {
    // While the first row is typing a tap completes it, which starts the second; the next tap then
    // goes to "row2". Once both are Done, or before typing has begun, the tap still passes "row2",
    // and SkipRow ignores it because that row is not typing.
    auto built = DialogueSceneOf<Dialogue>(
        "DialogueWithTheFather", Speaker::Father, 2,
        [](Dialogue& d) { d.SkipTyping(d.rowState(0) == DialogueScene::RowState::Typing ? "row1" : "row2"); },
        next, storyui::Loc(kFatherTable, "button_continue"));
    // Both indexes exist because the layout was asked for two rows.
    built.dialogue->_rowText_1 = built.layout.rows[0];
    built.dialogue->_rowText_2 = built.layout.rows[1];
    // The row keys come from the entry: "dialogue_1" becomes "dialogue_1_row_1" and
    // "dialogue_1_row_2".
    built.dialogue->_stringEventRow1.SetReference(kFatherTable, entry + "_row_1");
    built.dialogue->_stringEventRow2.SetReference(kFatherTable, entry + "_row_2");
    return built;
}

template <class Dialogue>
Built<Dialogue> OneRow(const std::string& objectName, Speaker speaker, const std::string& table,
                       const std::string& entry, void (Dialogue::*next)()) {
    // No row has to be chosen here. A tap after the text is complete reaches SkipRow again, which
    // sets the same row whole without repeating its first-time callback.
    auto built = DialogueSceneOf<Dialogue>(
        objectName, speaker, 1, [](Dialogue& d) { d.SkipTyping(); }, next,
        storyui::Loc(table, "button_continue"));
    built.dialogue->_rowText = built.layout.rows[0];
    // The entry is used as it stands, without a row suffix, unlike in the two-row speeches.
    built.dialogue->_stringEvent.SetReference(table, entry);
    return built;
}

// A thought scene: its portrait shows the chosen appearance.
template <class Thought>
Built<Thought> ThoughtScene(const std::string& entry, void (Thought::*next)(), int numberScene) {
    auto built = OneRow<Thought>("CharacterThoughtsScene", Speaker::Hero, kThoughtsTable, entry, next);
    // The picture component goes on the speaker's own object, which the layout created with a
    // plain colour, and learns from numberScene which thought scene it serves.
    lp::GameObject* portrait = built.layout.speaker->gameObject();
    portrait->AddComponent<CTSSetPhotoPerson>()->_numberScene = numberScene;
    return built;
}

}  // namespace

void BuildDialogueWithTheFather_1() {
    FatherTwoRows<DialogueWithTheFather>("dialogue_1", &DialogueWithTheFather::NextSceneFather2);
    // A new life starts its player here: the first start makes the guest account.
    lp::GameObject::Create("InitializationPlayer")->AddComponent<InitializationPlayer>();
}

void BuildDialogueWithTheFather_2() {
    OneRow<DialogueWithTheFather_2>("DialogueWithTheFather", Speaker::Father, kFatherTable, "dialogue_2",
                                    &DialogueWithTheFather_2::NextSceneSelectPerson);
}

void BuildDialogueWithTheFather_3() {
    auto built =
        FatherTwoRows<DialogueWithTheFatherNew3>("dialogue_3", &DialogueWithTheFatherNew3::NextSceneFather4);
    lp::GameObject* canvas = built.layout.canvas;
    // The money and its caption hang on the canvas, not on the balloon, so the balloon's fade does
    // not carry them. The image starts inactive and the caption starts as a hidden popup, so the
    // component has to show each in its own way.
    lp::Image* money = storyui::Image("MoneyImage", canvas, {0.32f, 0.56f}, {200, 200}, storyui::kMoney);
    storyui::ShowPicture(money, "DialogueWithTheFather/money");
    // Taps on the picture must still reach the skip area behind it.
    money->SetRaycastTarget(false);
    money->gameObject()->SetActive(false);
    built.dialogue->_moneyImage = money;
    lp::Text* caption = storyui::Text("MoneyText2", canvas, {0.62f, 0.56f}, {460, 120},
                                      storyui::Loc(kFatherTable, "money_caption"), 56, storyui::kMoney);
    storyui::MakePopup(caption->gameObject());
    built.dialogue->_moneyText2 = caption->gameObject();
}

void BuildDialogueWithTheFather_4() {
    OneRow<DialogueWithTheFather_4>("DialogueWithTheFather", Speaker::Father, kFatherTable, "dialogue_4",
                                    &DialogueWithTheFather_4::NextHomeScene);
}

// The second chance: the father's offer with the accept and start-again buttons in one block.
void BuildSecondChance(const std::string& entry) {
    // Wired by hand because DialogueSceneOf makes one button with one handler, while this scene
    // needs two choices that appear together.
    auto* dialogue = lp::GameObject::Create("DialogueWithTheFather")->AddComponent<DialogueWithTheFather_5>();
    lp::Ref<DialogueWithTheFather_5> ref(dialogue);
    DialogueLayout layout = BuildDialogueLayout(Speaker::Father, 1, [ref] {
        if (ref) ref->SkipTyping();
    });
    dialogue->_tooltip = layout.tooltip;
    dialogue->_rowText = layout.rows[0];
    dialogue->_stringEvent.SetReference(kFatherTable, entry);
    // The block is the popup, and both buttons are its children, so revealing _buttonsBlock shows
    // them at the same moment. With a height of 360, the anchors 0.75 and 0.22 put the button
    // centres about 191 apart, leaving some 41 between two buttons 150 high.
    lp::GameObject* block = storyui::Rect("ButtonsBlock", layout.canvas, {0.5f, 0.12f}, {1000, 360});
    storyui::MakePopup(block);
    storyui::Button("AcceptButton", block, {0.5f, 0.75f}, {760, 150},
                    storyui::Loc(kFatherTable, "button_accept"), [ref] {
                        if (ref) ref->BtnToAccept();
                    });
    storyui::Button(
        "StartAgainButton", block, {0.5f, 0.22f}, {760, 150},
        storyui::Loc(kFatherTable, "button_start_again"),
        [ref] {
            if (ref) ref->BtnStartToAgain();
        },
        storyui::kSecondButton);
    // The component gets the block, not the separate buttons; their clicks are already bound to it
    // through ref.
    dialogue->_buttonsBlock = block;
}

// Scenes 5 and 6 share the component, the layout and both choices; the text entry is what differs.
void BuildDialogueWithTheFather_5() { BuildSecondChance("dialogue_5"); }

void BuildDialogueWithTheFather_6() { BuildSecondChance("dialogue_6"); }

void BuildCharacterThoughtsScene_1() {
    // The entry picks the text and the last argument is the scene number passed to the portrait;
    // the two have to be kept in step by hand.
    ThoughtScene<CharacterThoughtsScene_1>("text_thought_1", &CharacterThoughtsScene_1::NextSceneSelectPerson,
                                           1);
}

void BuildCharacterThoughtsScene_2() {
    // The entry follows the chosen character when the scene opens.
    ThoughtScene<CharacterThoughtsScene_2>("text_thought_2_0",
                                           &CharacterThoughtsScene_2::NextSceneSelectPerson, 2);
}

void BuildCharacterThoughtsScene_3() {
    auto built = ThoughtScene<CharacterThoughtsScene_3>("text_thought_3",
                                                        &CharacterThoughtsScene_3::NextSceneSelectPerson, 3);
    // A child of the balloon, so it is hidden along with it, yet a popup of its own, so it stays
    // hidden after the balloon has faded in.
    lp::Text* word = storyui::Text("BottomWord", built.layout.tooltip, {0.5f, 0.08f}, {880, 90},
                                   storyui::Loc(kThoughtsTable, "bottom_word"), 50, storyui::kButton);
    storyui::MakePopup(word->gameObject());
    // The component needs this before the row completes, because OnRowWhole is called for the
    // first completion and not again.
    built.dialogue->_bottomWord = word->gameObject();
}
