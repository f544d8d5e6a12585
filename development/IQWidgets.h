#pragma once
// The small parts of the IQ sheet: the hint block, the timer icon, the answer buttons and their
// looks, the attempt count and the answer grid's layout.

#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct UserIQTestRunningData;
class RunningIqTest;
class DialogPanel;

// The looks of an answer button: untouched, right and wrong.
struct ChangesStateIQBtn {
    static constexpr lp::Color DefaultBtnIcon = lp::Color::FromRgb(0x3A4357);
    static constexpr lp::Color GreenBtnIcon = lp::Color::FromRgb(0x3FA66A);
    static constexpr lp::Color RedBtnIcon = lp::Color::FromRgb(0xD9464B);
};

// The hint of the question shown: the buy block, the block of a bought hint (its first 20
// characters under "HintsActive") and the help block with the whole hint under "Text".
class StateIQHints : public lp::Component {
 public:
    static constexpr int kShortLength = 20;

    lp::Ref<lp::GameObject> _buyBlock;
    lp::Ref<lp::Text> _priceText;
    lp::Ref<lp::GameObject> _activeBlock;
    lp::Ref<lp::GameObject> _helpBlock;
    lp::Ref<lp::GameObject> _openButton;
    lp::Ref<lp::GameObject> _closeButton;

    void StartIQTest(const UserIQTestRunningData& test);
    void OpenStateHints(const UserIQTestRunningData& test);
    void HelpBlockNotActive();
    void OpenHelpBlock();
    void CloseHelpBlock();

    // The first `count` characters (code points) of a UTF-8 text and "...".
    static std::string ShortHint(const std::string& hint, int count = kShortLength);

 private:
    lp::Text* ChildText(const lp::Ref<lp::GameObject>& block, const char* name) const;
};

// The timer icon: green above 10 seconds left, red from 10 down.
class StateIconTimer : public lp::Component {
 public:
    static constexpr lp::Color kGreen = lp::Color::FromRgb(0x5FC27E);
    static constexpr lp::Color kRed = lp::Color::FromRgb(0xE5484D);

    lp::Ref<lp::Image> _background;
    lp::Ref<lp::Image> _ring;

    void CheckChangesTime(int secondsLeft);
    bool IsGreen() const { return _isGreen; }

 private:
    void Paint(lp::Color color);
    bool _isGreen = false;
};

// One answer button (ids from 1): its picture, its background and its press.
class AnswerIQButton : public lp::Component {
 public:
    int _id = 0;
    lp::Ref<lp::Image> _image;
    lp::Ref<lp::Image> _background;
    lp::Ref<lp::Button> _button;
    lp::Ref<RunningIqTest> _runningIqTest;

    // Binds the press to the running view's answer; run once its parts are set.
    void Bind();
    void ChangesImage(const std::string& sprite);
    void ChangesBackgroundAnswerToClickBtn(lp::Color look);
    int GetIdBtn() const { return _id; }
};

// A text that follows the player's attempt count.
class UpdateUiUserAttempt : public lp::Component {
 public:
    lp::Ref<lp::Text> _text;
    void FixedUpdate() override;
    void Refresh();

 private:
    int _shown = -1;
};

// Lays the answer grid out for the number of answers: above three, square cells that share
// the grid's width with 15 px between them.
class CalcCellSizeChoosingAnswer : public lp::Component {
 public:
    int _answerCount = 3;
    float _cellWidth = 240;
    float _cellHeight = 220;
    float _spacing = 40;
    lp::Ref<lp::GridLayoutGroup> _grid;

    void Start() override { Apply(_answerCount); }
    void Apply(int answerCount);
    static float CellSide(float gridWidth, int count);
};
