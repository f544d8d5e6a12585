/*
 * Runs one IQ question from display to result. Opening it fills the screen and starts a timer,
 * whose updates work out the time left from the saved start moment instead of counting down. A
 * press stops that timer, colours the button and, after a pause, leads to the reward or the fail
 * window; running out of time or leaving leads to a closing panel. The steps share the record kept
 * by SavingIQTest, which must already hold the question being opened, because timer updates read
 * that copy and not the argument.
 */
#include "development/RunningIqTest.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/FeatureLinks.h"
#include "core/GameSettings.h"
#include "core/LocalizeStringEvent.h"
#include "core/SelectLanguage.h"
#include "core/TimerIQTest.h"
#include "core/UiKit.h"
#include "development/IQController.h"
#include "development/IQModals.h"
#include "development/IQPanels.h"
#include "development/IQSharedHost.h"
#include "development/IQTestDirectory.h"
#include "development/IQWidgets.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Spawn.h"
#include "player/PlayerAssetManagement.h"

namespace {

using Currency = ExtensionChangesCurrencyInLocalizationText;

void Write(const lp::Ref<lp::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Start plus allowed time minus now: a start at 10:00:00 with 60 seconds, asked at 10:00:45.5,
// gives 14.5. An unreadable start gives -1, which callers treat as time run out.
double RunningIqTest::SecondsLeft(const UserIQTestRunningData& test) {
    const auto started = ConvertTime::ParseMoment(test.started);
    if (!started) return -1;
    return (started->AddSeconds(test.solutionSecondsMax) - GameSettings::getTimeValue()).TotalSeconds();
}

void RunningIqTest::OpenRunningIQTest(const UserIQTestRunningData& test, int secondsLeft) {
    // A result still waiting from the previous answer must not fire on the new question.
    _judge.Stop();
    _answered = false;
    for (const auto& button : _answerButtons) {
        if (button) button->ChangesBackgroundAnswerToClickBtn(ChangesStateIQBtn::DefaultBtnIcon);
    }
    // _timer holds a single timer, so the old one is stopped before its reference is replaced.
    StopTimer();
    StartTimer();
    // The first update within this same second is skipped, so the points text shows the question's
    // own points until the second changes.
    _lastSeconds = secondsLeft;

    const IQTestDirectory& directory = IQTestDirectory::Instance();
    const IQQuestion* question = directory.IQQuestionData.Find(test.id);
    Write(_attemptsText, std::to_string(PlayerAssetManagement::Instance().PlayerIqAttempts));
    Write(_secondsText, std::to_string(secondsLeft));
    if (_progress)
        _progress->SetFillAmount(
            test.solutionSecondsMax > 0 ? static_cast<float>(secondsLeft / test.solutionSecondsMax) : 0.0f);
    Write(_questionNumberText, SelectLanguage::GetLocText("Вопрос", "Question", "Pergunta") + " " +
                                   std::to_string(test.countQuestion));
    Write(_pointsText, "+" + Currency::LocAddAcronym(question ? question->points : 0.0));
    Write(_questionText,
          question ? SelectLanguage::GetLocText(question->text_ru, question->text_en, question->text_pt)
                   : std::string());
    if (question && _questionImage)
        uikit::ShowPicture(_questionImage.get(), IQConst::PATH_PROJECT_IQ_ICON + question->image_name);
    Write(_scoreText, Currency::LocAddAcronym(test.allPoint));
    if (_stateIconTimer) _stateIconTimer->CheckChangesTime(secondsLeft);

    const auto* answers = directory.IQAnswerData.Find(test.id);
    // Without answers the buttons and hints are hidden, but the timer started above keeps running,
    // so the question can still end by time.
    if (answers == nullptr) {
        lp::Log::Error("Ошибка! Такой IQ Id не был найден");
        for (const auto& button : _answerButtons) {
            if (button) button->gameObject()->SetActive(false);
        }
        if (_stateIQHints) _stateIQHints->HelpBlockNotActive();
        return;
    }
    if (_stateIQHints) _stateIQHints->StartIQTest(test);
    if (_answerGrid) _answerGrid->Apply(static_cast<int>(answers->size()));
    for (std::size_t i = 0; i < _answerButtons.size(); ++i) {
        AnswerIQButton* button = _answerButtons[i].get();
        if (button == nullptr) continue;
        const bool shown = i < answers->size();
        button->gameObject()->SetActive(shown);
        if (shown) button->ChangesImage(IQConst::PATH_PROJECT_ANSWER_IQ_BTN + (*answers)[i].ImageName);
    }
    ChangesLocAttemptsText();
}

void RunningIqTest::StartTimer() {
    lp::GameObject* object = lp::GameObject::Create(kTimerName, gameObject());
    auto* timer = object->AddComponent<TimerIQTest>();
    auto update = std::make_shared<lp::Event<>>();
    lp::Ref<RunningIqTest> self = this;
    // The reference turns empty once the panel is destroyed, so a late update does nothing.
    update->AddListener([self] {
        if (self) self->UpdateTimer();
    });
    timer->InitTimer(ModelTimer(nullptr, update, {}, nullptr, nullptr), "", "");
    _timer = timer;
}

void RunningIqTest::StopTimer() {
    if (TimerIQTest* timer = _timer.get()) timer->StopTimer();
    _timer.reset();
}

void RunningIqTest::UpdateTimer() {
    // The in-memory record is used, so an update does not read the store. This is a reference:
    // OpenEndTimeIQQuestion reloads the record behind it, hence the return right after that call.
    const auto& saved = SavingIQTest::SaveD;
    if (!saved) return;
    // Rounding down ends the question once less than a full second remains: 0.8 becomes 0, while
    // 12.7 shows as 12.
    const int seconds = static_cast<int>(std::floor(SecondsLeft(*saved)));
    if (seconds <= 0) {
        StopTimer();
        _lastSeconds = 0;
        Write(_secondsText, "0");
        if (_progress) _progress->SetFillAmount(0);
        OpenEndTimeIQQuestion();
        return;
    }
    // Several updates may fall within one second; only a changed whole second redraws the texts
    // and the bar.
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    Write(_secondsText, std::to_string(seconds));
    if (_progress && saved->solutionSecondsMax > 0)
        _progress->SetFillAmount(static_cast<float>(seconds / saved->solutionSecondsMax));
    Write(_pointsText, "+" + Currency::LocAddAcronym(saved->minusPointInOneSecond * seconds));
    if (_stateIconTimer) _stateIconTimer->CheckChangesTime(seconds);
}

void RunningIqTest::AnswerIQTest(int id) {
    const auto saved = SavingIQTest::Load();
    // Refuses a second press, a missing or inactive record and ids below 1; the last also keeps
    // the unsigned conversions below from wrapping.
    if (_answered || !saved || !saved->isActiveIqTest || id < 1) return;
    const auto* answers = IQTestDirectory::Instance().IQAnswerData.Find(saved->id);
    if (answers == nullptr || static_cast<std::size_t>(id) > answers->size()) return;
    // Set before the time check, so even a press that came too late uses up the question's one
    // answer.
    _answered = true;
    StopTimer();
    const double secondsLeft = SecondsLeft(*saved);
    if (secondsLeft <= 0) {
        // Too late: the time ran out before the press.
        OpenEndTimeIQQuestion();
        return;
    }
    const bool right = (*answers)[static_cast<std::size_t>(id - 1)].Answer == 1;
    FeatureLinks::Get().Viziting(right ? "scene_iq_test_question_right" : "scene_iq_test_question_false",
                                 false);
    if (static_cast<std::size_t>(id - 1) < _answerButtons.size() &&
        _answerButtons[static_cast<std::size_t>(id - 1)])
        _answerButtons[static_cast<std::size_t>(id - 1)]->ChangesBackgroundAnswerToClickBtn(
            right ? ChangesStateIQBtn::GreenBtnIcon : ChangesStateIQBtn::RedBtnIcon);
    // Fractions of a second count before the product is cut to a whole number: 12.7 seconds at 3
    // points each is 38.1, so 38.
    const int points = static_cast<int>(secondsLeft * saved->minusPointInOneSecond);
    lp::Ref<RunningIqTest> self = this;
    // The points are fixed at the press, so the pause that shows the button's colour costs the
    // player nothing.
    _judge = InvokeOnSharedHost(this, kJudgeSeconds, [self, right, points] {
        if (!self) return;
        if (right) {
            self->NextQuest(points);
        } else if (self->_iqModals) {
            self->_iqModals->StartFailWindow();
        }
    });
}

void RunningIqTest::NextQuest(int points) {
    auto saved = SavingIQTest::Load();
    if (!saved) return;
    // With the flag cleared and saved, AnswerIQTest refuses presses until an active record is
    // stored again.
    saved->isActiveIqTest = false;
    saved->allPoint += points;
    SavingIQTest::Save(*saved);
    lp::Log::Info("IQ_Test: NextQuest allPoint " + std::to_string(saved->allPoint));
    if (!_controller) return;
    // Zero points skip the reward step and go straight to the next question.
    if (points == 0) {
        _controller->NextIQQuestion();
        return;
    }
    const UserIQTestRunningData rewarded = _controller->AddRewardInIqTest(*saved);
    if (_endPanels) _endPanels->OpenRewardBlockNextToWindow(rewarded);
}

void RunningIqTest::OpenEndTimeIQQuestion() {
    const auto saved = SavingIQTest::Load();
    if (!saved) return;
    // UpdateTimer and AnswerIQTest have already stopped the timer by now; a repeat does nothing
    // because StopTimer empties the reference.
    StopTimer();
    _judge.Stop();
    if (_controller) _controller->AddRewardRecordIqTest();
    if (_endPanels) {
        // Without a record the end of time is always shown, whatever the last reward was.
        if (saved->allPoint > PlayerAssetManagement::Instance().PlayerIQ())
            _endPanels->OpenNewRecordPanel(*saved);
        else
            _endPanels->OpenEndTimePanel(*saved);
    }
    if (_controller) lp::Spawn(_controller->AddIQPoint());
}

void RunningIqTest::OpenNotAnswerQuestion() {
    const auto saved = SavingIQTest::Load();
    if (!saved) return;
    StopTimer();
    _judge.Stop();
    // Reward windows close first, so none stays open beside the closing panel chosen below.
    if (_endPanels) _endPanels->CloseAllRewardWindow();
    if (_controller) _controller->AddRewardRecordIqTest();
    const int playerIQ = PlayerAssetManagement::Instance().PlayerIQ();
    lp::Log::Info("Open_data_allPoint: " + std::to_string(saved->allPoint) + " playerIq " +
                  std::to_string(playerIQ));
    if (_endPanels) {
        if (saved->allPoint > playerIQ) {
            _endPanels->OpenNewRecordPanel(*saved);
        } else {
            lp::Log::Info("Not_Record_Right_Answer_Panel: " + std::to_string(saved->allPoint));
            _endPanels->OpenNotRightAnswerPanel(*saved);
        }
    }
    if (_controller) lp::Spawn(_controller->AddIQPoint());
}

void RunningIqTest::ChangesLocAttemptsText() { PreviewIqPanel::SetAttemptsLabel(_attemptsLabel.get()); }
