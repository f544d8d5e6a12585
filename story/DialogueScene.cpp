/*
 * Runs the typewriter and the delayed reveal as separate routines, so the controls can appear
 * while text is still being typed. Each row moves from NotStarted through Typing to Done, and both
 * a typed-out row and a skipped one finish in SkipRow, which also starts the second row. The
 * routines are static and hold a Ref to the scene, checked after each wait, because on the process
 * host they may outlive it. Texts must be fetched before typing starts, since the typewriter
 * copies the full text at launch.
 */
#include "story/DialogueScene.h"

#include <utility>

#include "core/FeatureLinks.h"
#include "core/Global.h"
#include "core/OpenPopupAnimation.h"
#include "core/StartCoroutinesConst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Awaitables.h"
#include "platform/ui/Text.h"
#include "story/DialogueWithTheFatherConst.h"

namespace {

// One character of a UTF-8 text: its bytes and how many 16-bit units it takes.
struct Character {
    std::size_t bytes = 1;
    int units = 1;
};

// Needs at < text.size(). It returns at least one byte, so callers' loops always advance. A lead
// byte of 0xD0 gives two bytes and one unit; 0xF0 gives four bytes and two units.
Character CharacterAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        bytes = 4;
    else if (lead >= 0xE0)
        bytes = 3;
    else if (lead >= 0xC0)
        bytes = 2;
    // A stray continuation byte, an invalid lead or a sequence cut off by the end of the text
    // counts as a single one-byte character, so nothing is read past the end.
    if (lead >= 0xF8 || (lead >= 0x80 && lead < 0xC0) || at + bytes > text.size()) return {};
    for (std::size_t i = 1; i < bytes; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {};
    }
    // Beyond the basic plane a character is a surrogate pair.
    return {bytes, bytes == 4 ? 2 : 1};
}

}  // namespace

// Counts units, not bytes: six Cyrillic letters take 12 bytes but give 6, and one emoji of four
// bytes gives 2.
int DialogueScene::Utf16Length(const std::string& text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = CharacterAt(text, at);
        at += c.bytes;
        units += c.units;
    }
    return units;
}

void DialogueScene::TogglePopup(const lp::Ref<lp::GameObject>& object) {
    if (!object) return;
    if (auto* popup = object->GetComponent<OpenPopupAnimation>()) {
        popup->OpenPopup(OpenPopupAnimation::kDefaultIn, OpenPopupAnimation::kDefaultOut);
    }
}

// On the process host a routine is not tied to this component, so it has to be stopped by its
// handle or end itself when its scene is gone. Without a host instance the process-wide routines
// take it.
lp::RoutineHandle DialogueScene::Launch(lp::Routine routine) {
    if (RunsOnProcessHost()) {
        if (StartCoroutinesConst* host = StartCoroutinesConst::Instance()) {
            return host->StartRoutine(std::move(routine));
        }
        return lp::ProcessRoutines::Start(std::move(routine));
    }
    return StartRoutine(std::move(routine));
}

void DialogueScene::StartReveal(float delay, std::vector<lp::Ref<lp::GameObject>> revealed) {
    _reveal = Launch(RevealRoutine(lp::Ref<DialogueScene>(this), delay, std::move(revealed)));
}

void DialogueScene::StopReveal() { _reveal.Stop(); }

lp::Routine DialogueScene::RevealRoutine(lp::Ref<DialogueScene> self, float delay,
                                         std::vector<lp::Ref<lp::GameObject>> revealed) {
    // Runs inside the launch, before the first wait, so self is still valid here without a check.
    TogglePopup(self->_tooltip);
    co_await lp::WaitForSeconds(delay);
    // A routine on the process host outlives its scene.
    if (!self) co_return;
    for (const auto& object : revealed) TogglePopup(object);
}

void DialogueScene::FetchTexts() {
    for (int row = 0; row < RowCount(); ++row) {
        RowParts parts = Row(row);
        *parts.fullText = parts.string->GetLocalizedString();
    }
}

void DialogueScene::TypeRow(int row) {
    const auto index = static_cast<std::size_t>(row);
    _states[index] = RowState::Typing;
    // An empty text completes inside the launch, so the handle may already be finished here.
    lp::RoutineHandle handle = Launch(TypeRoutine(lp::Ref<DialogueScene>(this), row));
    // If the row has already completed, storing the handle would put back one for a finished
    // routine.
    if (_states[index] == RowState::Typing) _typing[index] = handle;
}

lp::Routine DialogueScene::TypeRoutine(lp::Ref<DialogueScene> self, int row) {
    // Rows are appended to character by character, so old text in the second row must be emptied
    // before the first begins, not when its own turn comes.
    if (row == 0) {
        for (int other = 0; other < self->RowCount(); ++other) {
            if (auto& text = *self->Row(other).text) text->SetText("");
        }
    }
    const std::string fullText = *self->Row(row).fullText;
    for (std::size_t at = 0; at < fullText.size();) {
        const Character c = CharacterAt(fullText, at);
        if (auto& text = *self->Row(row).text) {
            text->SetText(text->text() + fullText.substr(at, c.bytes));
        }
        at += c.bytes;
        // The pause follows the 16-bit units: a surrogate pair appears at once as a whole, then
        // waits twice.
        for (int unit = 0; unit < c.units; ++unit) {
            co_await lp::WaitForSeconds(DialogueWithTheFatherConst::TYPING_SPEED);
            if (!self) co_return;
        }
    }
    // Typing to the end takes the same path as a skip, so the row's callback and the start of the
    // second row happen either way.
    self->SkipRow(row);
}

void DialogueScene::SkipRow(int row) {
    const auto index = static_cast<std::size_t>(row);
    const bool twoRows = RowCount() > 1;
    // With two rows, a repeated skip must not restart the second row, so only a typing row passes.
    // A single row that is Done passes again and just has its text set anew.
    if (twoRows ? _states[index] != RowState::Typing : _states[index] == RowState::NotStarted) return;
    _typing[index].Stop();
    const bool firstTime = _states[index] != RowState::Done;
    // Set before OnRowWhole, so the callback already sees the row as Done; the row's final text is
    // put in after it.
    _states[index] = RowState::Done;
    if (firstTime) OnRowWhole(row);
    RowParts parts = Row(row);
    if (*parts.text) (*parts.text)->SetText(parts.string->GetLocalizedString());
    if (twoRows && row == 0) TypeRow(1);
}

void DialogueScene::StopTyping() {
    // The states stay as they are, so a row stopped midway still counts as Typing and can be
    // completed by SkipRow.
    for (auto& handle : _typing) handle.Stop();
}

void DialogueScene::OpenDialogue(float revealDelay, std::vector<lp::Ref<lp::GameObject>> revealed,
                                 const std::string& visit, bool isScene) {
    StartReveal(revealDelay, std::move(revealed));
    FetchTexts();
    TypeRow(0);
    FeatureLinks::Get().Viziting(visit, isScene);
}

void DialogueScene::LeaveFor(const std::string& scene) {
    // The load takes effect at the end of the frame, so the record comes first for the next scene.
    lp::SceneManager::LoadScene(scene);
    FeatureLinks::Get().SetClientsideData(Global::DEFAULT_SCENE, scene, true);
}

// An unknown name gives -1, which both callers ignore.
int TwoRowDialogue::RowIndex(const std::string& row) {
    if (row == "row1") return 0;
    if (row == "row2") return 1;
    return -1;
}

DialogueScene::RowParts TwoRowDialogue::Row(int row) {
    if (row == 0) return {&_rowText_1, &_stringEventRow1, &_fullText_1};
    return {&_rowText_2, &_stringEventRow2, &_fullText_2};
}

void TwoRowDialogue::TypeText(const std::string& row) {
    if (const int index = RowIndex(row); index >= 0) TypeRow(index);
}

void TwoRowDialogue::SkipTyping(const std::string& row) {
    if (const int index = RowIndex(row); index >= 0) SkipRow(index);
}
