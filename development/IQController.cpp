/*
 * Drives the IQ test from start to final score. The saved test in SavingIQTest is the shared
 * state: most steps load it, change a copy and save it back, and its presence means a test is
 * under way. StartIQTest spends an attempt and saves the first question, NextIQQuestion replaces
 * it while carrying the totals over, and AddIQPoint closes the test. LoadIQTest chooses the panel
 * that fits the saved state. Attempts and diamonds live in PlayerAssetManagement, and
 * ChangesAttemptsLogic restores attempts from a stored moment.
 */
#include "development/IQController.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "core/ConvertTime.h"
#include "core/GameSettings.h"
#include "core/HttpClient.h"
#include "core/ResourcePopupLinks.h"
#include "core/SliderPanel.h"
#include "core/models/ACategoryProgress.h"
#include "core/models/ResponseStatusModel.h"
#include "development/IQModals.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQPanels.h"
#include "development/IQTestDirectory.h"
#include "development/IQWidgets.h"
#include "development/RunningIqTest.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IRandom.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/time/Spawn.h"
#include "player/PlayerAssetManagement.h"

namespace {

PlayerAssetManagement& Assets() { return PlayerAssetManagement::Instance(); }

int HintBasicCost() { return GameSettings::Instance()->GetValues().iq_hint_basic_cost; }

// Gives an empty text when no test is saved, so the log line below can be built for the first
// question too.
std::string Saved(int (*field)(const UserIQTestRunningData&)) {
    return SavingIQTest::SaveD ? std::to_string(field(*SavingIQTest::SaveD)) : "";
}

// The moment text `seconds` from now on the device clock.
std::string MomentFromNow(double seconds) {
    return ConvertTime::MomentText(GameSettings::getTimeValue().AddSeconds(seconds));
}

}  // namespace

// Returns a test with isStartIqTest false both when attempts have run out and when there are no
// questions. StartIQTest tells the two apart by looking at the attempts again.
UserIQTestRunningData GenerationIQTest::GenerateIqTest() const {
    if (Assets().PlayerIqAttempts >= 1) {
        if (auto test = CreateRandomIQTest()) return *test;
    } else {
        lp::Log::Info("У игрока не достаточно попыток для прохождения IQ теста!");
    }
    UserIQTestRunningData refused;
    refused.isStartIqTest = false;
    return refused;
}

std::optional<UserIQTestRunningData> GenerationIQTest::CreateRandomIQTest(int excludeId) const {
    const auto& questions = IQTestDirectory::Instance().IQQuestionData;
    std::vector<const IQQuestion*> pool;
    for (const auto& [id, question] : questions) {
        // The excluded question stays in when it is the only one, so excluding never empties the
        // pool.
        if (id != excludeId || questions.Count() == 1) pool.push_back(&question);
    }
    if (pool.empty()) {
        lp::Log::Error("IQ_Test: the question pool is empty");
        return std::nullopt;
    }
    // The upper bound of Range is exclusive, so the index stays inside the pool.
    const IQQuestion& question =
        *pool[static_cast<std::size_t>(lp::Services::Random().Range(0, static_cast<int>(pool.size())))];
    lp::Log::Info("CreateIQTest_number: " + std::to_string(question.id) + " Вопрос " +
                  Saved([](const UserIQTestRunningData& t) { return t.countQuestion; }) + " oldPointIQTest+" +
                  Saved([](const UserIQTestRunningData& t) { return t.allPoint; }) + "/");
    UserIQTestRunningData test;
    test.id = question.id;
    test.haveHint = question.have_hint == 1;
    // The start is set one second ahead of the device clock.
    test.started = MomentFromNow(1);
    // Points lost per second, with the fraction dropped: 100 points over 60 seconds give 1, and 30
    // points over 60 seconds give 0. A limit of zero gives 0 instead of a division by zero.
    test.minusPointInOneSecond = question.solution_seconds_max > 0
                                     ? static_cast<int>(question.points / question.solution_seconds_max)
                                     : 0;
    test.isStartIqTest = true;
    test.solutionSecondsMax = question.solution_seconds_max;
    test.priceHint = HintBasicCost();
    return test;
}

void IQController::FixedUpdate() {
    const bool up = _sheet && _sheet->IsOpen();
    // Compares first, so SetActive is called only when the sheet has opened or closed.
    if (_iqBg && _iqBg->activeSelf() != up) _iqBg->SetActive(up);
}

void IQController::LoadIQTest() {
    const auto saved = SavingIQTest::Load();
    if (_iqModals) _iqModals->DropOffer();
    if (!saved) {
        if (_previewIqPanel) _previewIqPanel->OpenPreviewPanel();
        return;
    }
    // An active test has a question on screen. A saved test that is not active is between
    // questions and goes to the reward block at the end.
    if (saved->isActiveIqTest) {
        const double secondsLeft = RunningIqTest::SecondsLeft(*saved);
        // An active question whose time is over, or that was answered wrongly, cannot be resumed:
        // the end panel is opened over the preview.
        if (secondsLeft <= 0 || saved->IsNotCorrectAnswer) {
            if (_previewIqPanel) _previewIqPanel->OpenPreviewPanel();
            if (_runningIqTest) _runningIqTest->OpenEndTimeIQQuestion();
            return;
        }
        if (_runningIqTest) _runningIqTest->OpenRunningIQTest(*saved, static_cast<int>(secondsLeft));
        if (_previewIqPanel) _previewIqPanel->StartIqTest();
        return;
    }
    if (_endPanels) _endPanels->OpenRewardBlockNextToWindow(*saved);
    if (_previewIqPanel) _previewIqPanel->StartIqTest();
}

void IQController::StartIQTest() {
    // A second start would overwrite the saved test and cost another attempt.
    if (SavingIQTest::Load()) {
        lp::Log::Warning("IQ_Test: a test is running already");
        return;
    }
    UserIQTestRunningData test = _generation.GenerateIqTest();
    if (!test.isStartIqTest) {
        // Without questions there is nothing to start; without attempts the player is told.
        if (Assets().PlayerIqAttempts >= 1) return;
        if (_dialogPanel) _dialogPanel->OpenNotEnoughAttemptsPanel();
        return;
    }
    test.countQuestion = 1;
    // A new wait starts only when none is stored or the attempts were at the maximum, where the
    // stored moment may be long past. Below the maximum the running wait goes on. This has to come
    // before the attempt is taken, or the maximum would no longer be seen.
    if (Assets().IqAttemptsRestore().empty() || Assets().PlayerIqAttempts == IQConst::MAX_IQ_ATTEMPTS)
        Assets().IqAttemptsRestore(MomentFromNow(IQConst::ADD_ATTEMPTS_IQ_POINT_TIME));
    Assets().AddPlayerIQAttempts(-1);
    test.isActiveIqTest = true;
    test.priceHint = HintBasicCost();
    test.priceNextTo = 0;
    // Saved before the panels open, so a reload from here on finds the running test.
    SavingIQTest::Save(test);
    if (_runningIqTest) _runningIqTest->OpenRunningIQTest(test, static_cast<int>(test.solutionSecondsMax));
    if (_previewIqPanel) _previewIqPanel->StartIqTest();
}

// Builds a fresh question and copies over only the running totals and prices. Everything else,
// such as the start moment and the time limit, belongs to the new question.
void IQController::NextIQQuestion() {
    const auto saved = SavingIQTest::Load();
    if (!saved) return;
    // After a wrong answer the next question is another one.
    auto test = _generation.CreateRandomIQTest(saved->IsNotCorrectAnswer ? saved->id : 0);
    if (!test) return;
    test->isActiveIqTest = true;
    test->countQuestion = saved->countQuestion + 1;
    test->allPoint = saved->allPoint;
    // Replaces the basic cost set by CreateRandomIQTest, so hint prices raised earlier in this
    // test stay raised.
    test->priceHint = saved->priceHint;
    test->priceNextTo = saved->priceNextTo;
    test->countRightAnswer = saved->countRightAnswer;
    SavingIQTest::Save(*test);
    if (_runningIqTest) _runningIqTest->OpenRunningIQTest(*test, static_cast<int>(test->solutionSecondsMax));
}

void IQController::ChangesAttemptsLogic() {
    PlayerAssetManagement& assets = Assets();
    // Each lap gives one attempt for a wait that has passed, so time spent away counts. If the
    // stored moment passed two and a half waits ago and there is room, three laps give three
    // attempts and leave half a wait on the timer.
    for (;;) {
        if (assets.PlayerIqAttempts > IQConst::MAX_IQ_ATTEMPTS - 1) {
            if (_previewIqPanel) _previewIqPanel->ChangesTimer("", false);
            return;
        }
        if (assets.IqAttemptsRestore().empty())
            assets.IqAttemptsRestore(MomentFromNow(IQConst::ADD_ATTEMPTS_IQ_POINT_TIME));
        const auto moment = ConvertTime::ParseMoment(assets.IqAttemptsRestore());
        // The timer text is not updated in this pass; the next call reads the new moment and shows
        // it.
        if (!moment) {
            // A damaged moment starts a fresh wait.
            assets.IqAttemptsRestore(MomentFromNow(IQConst::ADD_ATTEMPTS_IQ_POINT_TIME));
            return;
        }
        const double left = (*moment - GameSettings::getTimeValue()).TotalSeconds();
        if (left >= 0) {
            if (_previewIqPanel)
                _previewIqPanel->ChangesTimer(PreviewIqPanel::OutputTimeInUI(static_cast<int>(left)), true);
            return;
        }
        assets.AddPlayerIQAttempts(1);
        // Counts on from the moment that was due, not from now, so the part of a wait already
        // passed is kept. It also moves the moment forward each lap, which lets the loop end.
        assets.IqAttemptsRestore(
            ConvertTime::MomentText(moment->AddSeconds(IQConst::ADD_ATTEMPTS_IQ_POINT_TIME)));
    }
}

void IQController::BuyAttemptsIQTest() {
    const int cost = GameSettings::Instance()->GetValues().iq_attempt_cost;
    // The balance is checked before anything is spent; on a shortage the adding panel stays open
    // behind the popup.
    if (Assets().PlayerDiamonds < cost) {
        ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
        return;
    }
    Assets().AddDiamonds(-cost, true);
    Assets().AddIQAttempts(1);
    if (_dialogPanel) _dialogPanel->CloseAddingAttemptPanel();
    if (_previewIqPanel) _previewIqPanel->CheckAddIQAttempts();
}

void IQController::BuyHint() {
    const auto saved = SavingIQTest::Load();
    // Checked again at the moment of buying: a hint that is already open, or a question without
    // one, closes the dialog and costs nothing.
    if (!saved || saved->isOpenHints || !saved->haveHint) {
        if (_dialogPanel) _dialogPanel->CloseConfirmationUsingHintPanel();
        return;
    }
    if (Assets().PlayerDiamonds < saved->priceHint) {
        ResourcePopupLinks::Get().OpenNotEnoughDiamondsPopupWindow();
        return;
    }
    // Must come before UsingIQHint, which doubles the saved price.
    Assets().AddDiamonds(-saved->priceHint, true);
    UsingIQHint();
    if (_dialogPanel) _dialogPanel->CloseConfirmationUsingHintPanel();
}

void IQController::UsingIQHint() {
    auto saved = SavingIQTest::Load();
    if (!saved) return;
    saved->isOpenHints = true;
    // Each hint used doubles the price of the next one in the same test: a basic cost of 5 becomes
    // 10, then 20. StartIQTest sets it back to the basic cost.
    saved->priceHint *= 2;
    SavingIQTest::Save(*saved);
    if (_runningIqTest && _runningIqTest->_stateIQHints)
        _runningIqTest->_stateIQHints->OpenStateHints(*saved);
}

void IQController::OpenBuyAttemptsIQTest() {
    if (_dialogPanel) _dialogPanel->AddingAttemptPanel();
}

void IQController::OpenConfirmationBuyHintIQTest() {
    if (_dialogPanel) _dialogPanel->OpenConfirmationUsingHintPanel();
}

// The reward grows with the number of right answers, n, counting this one. For n = 1 the money is
// 100 to 199 and the experience 0; for n = 3 the money is 300 to 399 and the experience 20 to 29.
// The changed copy is saved and returned, so the caller should go on with the returned test.
UserIQTestRunningData IQController::AddRewardInIqTest(UserIQTestRunningData test) {
    const int n = test.countRightAnswer + 1;
    lp::IRandom& random = lp::Services::Random();
    const int money = random.Range(100 * n, 100 * n + 100);
    const int exp = n == 1 ? 0 : random.Range(10 * n - 10, 10 * n);
    test.countRightAnswer = n;
    test.rewardMoney = money;
    test.rewardExp = exp;
    IQPanelAddPlayerReward::RewardIQTestPlayer reward;
    reward.money = money;
    reward.exp = exp;
    IQPanelAddPlayerReward::Instance().AddRewardNextTo(reward);
    lp::Log::Info("QuestionTrue: " + std::to_string(test.countQuestion) +
                  " AddRewardInIqTest: " + std::to_string(money));
    SavingIQTest::Save(test);
    return test;
}

// Has to run before AddIQPoint, which raises the player's IQ to the new score and deletes the
// saved test; after that no record would be found here. Equalling the old score is not a record.
void IQController::AddRewardRecordIqTest() {
    const auto saved = SavingIQTest::Load();
    if (!saved || saved->allPoint <= Assets().PlayerIQ()) return;
    IQPanelAddPlayerReward::RewardIQTestPlayer reward;
    reward.diamonds = kRecordDiamonds;
    reward.iqAttempts = kRecordAttempts;
    IQPanelAddPlayerReward::Instance().AddRewardEndIQTest(reward);
    SavingIQTest::Save(*saved);
}

// Closes the test locally first, then tells the server about a new record. A failed request is
// logged and does not bring the test back.
lp::Task<void> IQController::AddIQPoint() {
    const auto saved = SavingIQTest::Load();
    if (!saved) co_return;
    const int allPoint = saved->allPoint;
    // Worked out before SetIqPoint, because the comparison needs the old score.
    const bool isRecord = allPoint > Assets().PlayerIQ();
    try {
        if (isRecord) Assets().SetIqPoint(allPoint);
        SavingIQTest::DelData();
        if (_previewIqPanel) _previewIqPanel->OpenPreviewPanel();
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("IQ_Test: AddIQPoint: ") + error.what());
    }
    // A score that is not a record changes nothing on the server, so no request is sent.
    if (!isRecord) co_return;
    lp::Log::Info("IQ_Test: отправка IQ на сервер");
    // Sending and reading back have separate handlers, so a failed send still lets the read run.
    try {
        const auto answer = co_await HttpClient().SetUserIQCategoryProgress(allPoint);
        if (answer && answer->status != 1)
            lp::Log::Warning("IQ statusResponse: " + std::to_string(answer->status));
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("IQ_Test: AddIQPoint: ") + error.what());
    }
    lp::Log::Info("IQ_Test: получение IQ с сервера");
    try {
        const ACategoryProgress progress = co_await HttpClient().GetUserACategoryProgress("");
        if (progress.status == 1) {
            for (const auto& row : progress.data) {
                // The value read back is only logged; the player's local score is not changed by
                // it.
                if (row.acategory_id == IQConst::A_CATEGORY_ID_IQ_POINT)
                    lp::Log::Info("IQ_Test Progress_Iq_Value: " + std::to_string(row.value));
            }
        }
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("IQ_Test: AddIQPoint: ") + error.what());
    }
}
