#pragma once
// The panels of the IQ sheet around the running question: the preview (IQ, attempts and their
// restore timer), the three dialogs, the reward window after a right answer, the three end
// panels and the leave confirmation.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

struct UserIQTestRunningData;
class IQController;
class DialogPanel;
class RunningIqTest;
class LocalizeStringEvent;
class SliderPanel;

class PreviewIqPanel : public lp::Component {
 public:
    lp::Ref<lp::Text> _timerText;
    lp::Ref<lp::GameObject> _timerBlock;
    lp::Ref<lp::Text> _attemptsText;
    lp::Ref<lp::GameObject> _runningView;
    lp::Ref<lp::GameObject> _previewView;
    lp::Ref<lp::Text> _iqText;
    lp::Ref<IQController> _controller;
    lp::Ref<LocalizeStringEvent> _attemptsLabel;

    void OnEnable() override;
    void FixedUpdate() override;

    // Running view on, preview off; and the reverse.
    void StartIqTest();
    void OpenPreviewPanel();
    void CheckAddIQAttempts();
    void ChangesTimer(const std::string& text, bool shown);

    // "mm:ss" of whole seconds.
    static std::string OutputTimeInUI(int seconds);
    // The "IQPanel" key of the attempts label for a count, in the language's plural forms.
    static const char* AttemptsKey(int count, const std::string& language);
    // Points the label at the key of the player's attempt count.
    static void SetAttemptsLabel(LocalizeStringEvent* label);

 private:
    void WriteIQ();
    void WriteAttempts();
    int _shownIQ = -1;
};

class DialogPanel : public lp::Component {
 public:
    lp::Ref<lp::GameObject> _hintConfirmation;
    lp::Ref<lp::GameObject> _addAttempt;
    lp::Ref<lp::GameObject> _notEnoughAttempts;
    lp::Ref<lp::Text> _iqText;
    lp::Ref<lp::Text> _hintPriceText;
    lp::Ref<lp::Text> _attemptPriceText;
    lp::Ref<lp::Text> _attemptButtonPriceText;

    void OpenNotEnoughAttemptsPanel();
    void AddingAttemptPanel();
    void OpenConfirmationUsingHintPanel();
    void CloseAddingAttemptPanel();
    void CloseConfirmationUsingHintPanel();
    void CloseNotEnoughAttemptsPanel();

 private:
    void ShowOnly(const lp::Ref<lp::GameObject>& dialog);
};

// The window after a right answer: its money and experience, paid 0.3 s after it opens.
class RewardIQWindow : public lp::Component {
 public:
    static constexpr double kPaySeconds = 0.3;
    static constexpr const char* kNameOne = "generate_name_1";
    static constexpr const char* kNameTwo = "generate_name_2";

    lp::Ref<LocalizeStringEvent> _title;
    lp::Ref<lp::Text> _moneyText;
    lp::Ref<lp::GameObject> _expBlock;
    lp::Ref<lp::Text> _expText;
    bool isNextToIqTest = true;

    void OpenPanel(const UserIQTestRunningData& test);
    // The title key for a draw r in [0, 100).
    static const char* TitleKey(int r) { return r <= 50 ? kNameOne : kNameTwo; }
};

// One end panel: the test's total (where the panel shows it) and the player's IQ.
class EndIQUIModel : public lp::Component {
 public:
    lp::Ref<lp::Text> _iqText;
    lp::Ref<lp::Text> _totalText;

    void OpenPanel(const UserIQTestRunningData& test);
};

class EndIQTestControllerPanel : public lp::Component {
 public:
    lp::Ref<EndIQUIModel> _endTimePanel;
    lp::Ref<EndIQUIModel> _notRightAnswerPanel;
    lp::Ref<EndIQUIModel> _newRecordPanel;
    lp::Ref<RewardIQWindow> _rewardNextTo;

    void OpenEndTimePanel(const UserIQTestRunningData& test);
    void OpenNotRightAnswerPanel(const UserIQTestRunningData& test);
    void OpenNewRecordPanel(const UserIQTestRunningData& test);
    void OpenRewardBlockNextToWindow(const UserIQTestRunningData& test);
    void CloseAllRewardWindow();
    void CloseAllEndPanels();

 private:
    void ShowOnly(const lp::Ref<EndIQUIModel>& panel, const UserIQTestRunningData& test);
};

// Leaving a test: the leave button, and a swipe of the sheet while a test is saved, ask first.
class ClosePanelIqTest : public lp::Component {
 public:
    lp::Ref<SliderPanel> _sheet;
    lp::Ref<lp::GameObject> _leaveConfirmation;
    lp::Ref<RunningIqTest> _runningIqTest;

    void OpenConformationLeavePanel();
    void ConfirmLeave();
};
