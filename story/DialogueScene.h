#pragma once
// The dialogue-scene pattern of the life story: a balloon that fades in, rows of text typed one
// character per DialogueWithTheFatherConst::TYPING_SPEED, a skip that shows a row whole, and the
// controls revealed after a delay. The father's dialogues, the second chance and the hero's
// thoughts are thin components on top of it.

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "story/LocalizedStringReference.h"

namespace lp {
class GameObject;
class Text;
}  // namespace lp

class DialogueScene : public lp::Component {
 public:
    enum class RowState { NotStarted, Typing, Done };

    // The speech balloon, hidden when the scene opens.
    lp::Ref<lp::GameObject> _tooltip;

    RowState rowState(int row) const { return _states.at(static_cast<std::size_t>(row)); }

    // The number of 16-bit units of a UTF-8 text (a byte that is not UTF-8 counts as one).
    static int Utf16Length(const std::string& text);

    // Loads the next scene of the story and records it as the resume point (saved and pushed).
    static void LeaveFor(const std::string& scene);

    // Toggles the popup fade of the object; nothing when it or its popup is missing.
    static void TogglePopup(const lp::Ref<lp::GameObject>& object);

 protected:
    // What the scene set for one row, and the text fetched for it at opening.
    struct RowParts {
        lp::Ref<lp::Text>* text;
        LocalizedStringReference* string;
        std::string* fullText;
    };

    virtual int RowCount() const = 0;
    virtual RowParts Row(int row) = 0;
    // The row has just become whole (typed out or skipped), the first time only.
    virtual void OnRowWhole(int /*row*/) {}
    // The second-chance scenes run their routines on the process-wide host.
    virtual bool RunsOnProcessHost() const { return false; }

    // Fades the balloon in at once and, after the delay, toggles each of the revealed objects.
    void StartReveal(float delay, std::vector<lp::Ref<lp::GameObject>> revealed);
    void StopReveal();
    // Fetches every row's text into its full-text field.
    void FetchTexts();
    // Starts the typewriter of a row; the first row's also empties every row.
    void TypeRow(int row);
    // Completes a row. With two rows, a row that is not being typed is left alone and the first
    // row's completion starts the second; a single row is completed again whenever it began.
    void SkipRow(int row);
    void StopTyping();

    // The opening after the scene's own first steps: the reveal, the texts, the first row's
    // typewriter, then the visit report.
    void OpenDialogue(float revealDelay, std::vector<lp::Ref<lp::GameObject>> revealed,
                      const std::string& visit, bool isScene = true);

 private:
    static lp::Routine RevealRoutine(lp::Ref<DialogueScene> self, float delay,
                                     std::vector<lp::Ref<lp::GameObject>> revealed);
    static lp::Routine TypeRoutine(lp::Ref<DialogueScene> self, int row);
    lp::RoutineHandle Launch(lp::Routine routine);

    std::array<RowState, 2> _states{RowState::NotStarted, RowState::NotStarted};
    std::array<lp::RoutineHandle, 2> _typing;
    lp::RoutineHandle _reveal;
};

// The scenes whose speech has two rows; the skip controls pass "row1" or "row2".
class TwoRowDialogue : public DialogueScene {
 public:
    lp::Ref<lp::Text> _rowText_1;
    lp::Ref<lp::Text> _rowText_2;
    LocalizedStringReference _stringEventRow1;
    LocalizedStringReference _stringEventRow2;
    std::string _fullText_1;
    std::string _fullText_2;

    void TypeText(const std::string& row);
    void SkipTyping(const std::string& row);

 protected:
    int RowCount() const override { return 2; }
    RowParts Row(int row) override;
    static int RowIndex(const std::string& row);
};

// The scenes whose speech (or thought) is one row.
class OneRowDialogue : public DialogueScene {
 public:
    lp::Ref<lp::Text> _rowText;
    LocalizedStringReference _stringEvent;
    std::string _fullText;

    void TypeText() { TypeRow(0); }
    void SkipTyping() { SkipRow(0); }

 protected:
    int RowCount() const override { return 1; }
    RowParts Row(int) override { return {&_rowText, &_stringEvent, &_fullText}; }
};
