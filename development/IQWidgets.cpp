/*
 * Switches the hint blocks, colours the timer icon, forwards answer presses, keeps the attempt
 * count current and sizes the answer grid. The widgets do not judge answers: a press goes to
 * RunningIqTest with the button's id, and hint texts come from IQTestDirectory by question id.
 * Refs are tested before use, so a partly wired widget skips the missing part.
 */
#include "development/IQWidgets.h"

#include <cmath>

#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/SelectLanguage.h"
#include "core/UiKit.h"
#include "development/IQTestDirectory.h"
#include "development/RunningIqTest.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerAssetManagement.h"

namespace {

void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

lp::Text* StateIQHints::ChildText(const lp::Ref<lp::GameObject>& block, const char* name) const {
    if (!block) return nullptr;
    lp::GameObject* child = block->Find(name);
    return child ? child->GetComponent<lp::Text>() : nullptr;
}

void StateIQHints::StartIQTest(const UserIQTestRunningData& test) {
    if (test.isOpenHints)
        OpenStateHints(test);
    else
        HelpBlockNotActive();
    // Must come after the branch above, because HelpBlockNotActive shows the buy block again. A
    // question without a hint then offers nothing to buy.
    if (!test.haveHint) Show(_buyBlock, false);
    if (_priceText)
        _priceText->SetText(ExtensionChangesCurrencyInLocalizationText::LocAddAcronym(test.priceHint));
}

void StateIQHints::OpenStateHints(const UserIQTestRunningData& test) {
    Show(_buyBlock, false);
    Show(_activeBlock, true);
    // Also hides the short text, so a bought hint starts with the whole text in view and the short
    // one waiting for CloseHelpBlock.
    OpenHelpBlock();
    const IQHintsModelData* hint = IQTestDirectory::Instance().IQHintsData.Find(test.id);
    if (hint == nullptr) {
        lp::Log::Error("Error: no hint for IQ question " + std::to_string(test.id));
        return;
    }
    const std::string text = SelectLanguage::GetLocText(hint->hintRu, hint->hintEn, hint->hintPt);
    if (lp::Text* full = ChildText(_helpBlock, "Text")) full->SetText(text);
    if (lp::Text* brief = ChildText(_activeBlock, "HintsActive")) brief->SetText(ShortHint(text));
}

void StateIQHints::HelpBlockNotActive() {
    Show(_buyBlock, true);
    Show(_activeBlock, false);
    Show(_helpBlock, false);
}

void StateIQHints::OpenHelpBlock() {
    Show(_helpBlock, true);
    Show(_openButton, false);
    Show(_closeButton, true);
    if (lp::Text* brief = ChildText(_activeBlock, "HintsActive")) brief->gameObject()->SetActive(false);
}

void StateIQHints::CloseHelpBlock() {
    Show(_helpBlock, false);
    Show(_openButton, true);
    Show(_closeButton, false);
    if (lp::Text* brief = ChildText(_activeBlock, "HintsActive")) brief->gameObject()->SetActive(true);
}

// Counts code points, not bytes. With count 2, a text of three two-byte letters is cut at byte 4,
// between letters. The dots are added even when the text is shorter than count.
std::string StateIQHints::ShortHint(const std::string& hint, int count) {
    std::size_t end = 0;
    for (int taken = 0; end < hint.size() && taken < count; ++taken) {
        ++end;
        // Continuation bytes belong to the character begun before them.
        while (end < hint.size() && (static_cast<unsigned char>(hint[end]) & 0xC0) == 0x80) ++end;
    }
    return hint.substr(0, end) + "...";
}

void StateIconTimer::CheckChangesTime(int secondsLeft) {
    // Paints only when the colour changes: 11 seconds turns a red icon green, 10 turns it red
    // again, and 9 then does nothing.
    if (secondsLeft > 10 && !_isGreen) {
        _isGreen = true;
        Paint(kGreen);
    } else if (secondsLeft <= 10 && _isGreen) {
        _isGreen = false;
        Paint(kRed);
    }
}

void StateIconTimer::Paint(lp::Color color) {
    if (_background) _background->SetColor(color);
    if (_ring) _ring->SetColor(color);
}

void AnswerIQButton::Bind() {
    lp::Ref<AnswerIQButton> self = this;
    if (_button) {
        // The id and the running view are read at the press, so they may change after Bind.
        // Calling Bind twice would send each answer twice.
        _button->onClick.AddListener([self] {
            if (self && self->_runningIqTest) self->_runningIqTest->AnswerIQTest(self->_id);
        });
    }
}

void AnswerIQButton::ChangesImage(const std::string& sprite) {
    if (_image) uikit::ShowPicture(_image.get(), sprite);
}

void AnswerIQButton::ChangesBackgroundAnswerToClickBtn(lp::Color look) {
    if (_background) _background->SetColor(look);
}

void UpdateUiUserAttempt::FixedUpdate() {
    // _shown starts at -1, so a count of 0 or more is written on the first tick; after that the
    // text is rebuilt only on a change.
    if (PlayerAssetManagement::Instance().PlayerIqAttempts != _shown) Refresh();
}

void UpdateUiUserAttempt::Refresh() {
    _shown = PlayerAssetManagement::Instance().PlayerIqAttempts;
    if (_text) _text->SetText(std::to_string(_shown));
}

// A row of n cells has n - 1 gaps. For 900 px and 4 answers, (900 - 45) / 4 = 213.75 is floored to
// 213, and 4 * 213 + 45 = 897 still fits. count must not be 0.
float CalcCellSizeChoosingAnswer::CellSide(float gridWidth, int count) {
    constexpr float kSpacing = 15;
    return std::floor((gridWidth - (static_cast<float>(count) * kSpacing - kSpacing)) /
                      static_cast<float>(count));
}

void CalcCellSizeChoosingAnswer::Apply(int answerCount) {
    lp::GridLayoutGroup* grid = _grid.get();
    if (grid == nullptr) return;
    if (answerCount > 3) {
        const auto* rect = grid->gameObject()->GetComponent<lp::RectTransform>();
        const float side = CellSide(rect ? rect->sizeDelta().x : 0, answerCount);
        grid->cellSize = {side, side};
        grid->spacing = {15, grid->spacing.y};
    } else {
        grid->cellSize = {_cellWidth, _cellHeight};
        grid->spacing = {_spacing, grid->spacing.y};
    }
}
