#pragma once
// The question on screen: its texts, picture, answer buttons, timer and hint, the answer and
// the ways the test ends (by time, by leaving or by a refused retry).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct UserIQTestRunningData;
class IQController;
class IQModals;
class StateIQHints;
class StateIconTimer;
class AnswerIQButton;
class EndIQTestControllerPanel;
class LocalizeStringEvent;
class TimerIQTest;
class CalcCellSizeChoosingAnswer;

class RunningIqTest : public lp::Component {
 public:
    static constexpr const char* kTimerName = "TimerIqTest";
    static constexpr double kJudgeSeconds = 1.0;

    lp::Ref<IQController> _controller;
    lp::Ref<IQModals> _iqModals;
    lp::Ref<StateIQHints> _stateIQHints;
    lp::Ref<StateIconTimer> _stateIconTimer;
    lp::Ref<EndIQTestControllerPanel> _endPanels;
    std::vector<lp::Ref<AnswerIQButton>> _answerButtons;
    lp::Ref<CalcCellSizeChoosingAnswer> _answerGrid;
    lp::Ref<lp::Text> _attemptsText;
    lp::Ref<LocalizeStringEvent> _attemptsLabel;
    lp::Ref<lp::Text> _secondsText;
    lp::Ref<lp::Text> _questionNumberText;
    lp::Ref<lp::Text> _pointsText;
    lp::Ref<lp::Text> _questionText;
    lp::Ref<lp::Text> _scoreText;
    lp::Ref<lp::Image> _progress;
    lp::Ref<lp::Image> _questionImage;

    // Shows the question of the record with that many seconds left and starts its timer.
    void OpenRunningIQTest(const UserIQTestRunningData& test, int secondsLeft);
    void StartTimer();
    void StopTimer();
    void UpdateTimer();
    // The press of answer button `id` (from 1); a question takes one answer.
    void AnswerIQTest(int id);
    // After a right answer (or a granted retry, with 0 points).
    void NextQuest(int points);
    void OpenEndTimeIQQuestion();
    void OpenNotAnswerQuestion();
    void EarlyExitInIQTest() { OpenNotAnswerQuestion(); }
    void ChangesLocAttemptsText();

    // Seconds to the end of the record's question by the device clock (fractional); an
    // unreadable start counts as long past.
    static double SecondsLeft(const UserIQTestRunningData& test);

 private:
    lp::Ref<TimerIQTest> _timer;
    lp::RoutineHandle _judge;
    int _lastSeconds = -1;
    bool _answered = false;
};
