#pragma once
// The IQ sheet's controller: resuming a saved test when the sheet is shown, starting a test,
// the next question, attempts and their restore, hints, the per-answer and record rewards and
// the end of a test with its record report.

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

struct UserIQTestRunningData;
class RunningIqTest;
class PreviewIqPanel;
class DialogPanel;
class EndIQTestControllerPanel;
class IQModals;
class SliderPanel;
namespace lp {
class GameObject;
}

// Makes question records from the pool.
class GenerationIQTest {
 public:
    // A record of a random question, or an unstartable one without an attempt or questions.
    UserIQTestRunningData GenerateIqTest() const;
    // A record of a question drawn evenly from the pool, other than excludeId where the pool
    // has another; none when the pool is empty.
    std::optional<UserIQTestRunningData> CreateRandomIQTest(int excludeId = 0) const;
};

class IQController : public lp::Component {
 public:
    static constexpr int kRecordDiamonds = 25;
    static constexpr int kRecordAttempts = 5;

    lp::Ref<RunningIqTest> _runningIqTest;
    lp::Ref<PreviewIqPanel> _previewIqPanel;
    lp::Ref<DialogPanel> _dialogPanel;
    lp::Ref<EndIQTestControllerPanel> _endPanels;
    lp::Ref<IQModals> _iqModals;
    lp::Ref<SliderPanel> _sheet;
    // Shown exactly while the sheet is up.
    lp::Ref<lp::GameObject> _iqBg;

    void OnEnable() override { LoadIQTest(); }
    void FixedUpdate() override;

    void LoadIQTest();
    void StartIQTest();
    void NextIQQuestion();
    void ChangesAttemptsLogic();
    void BuyAttemptsIQTest();
    void BuyHint();
    void UsingIQHint();
    void OpenBuyAttemptsIQTest();
    void OpenConfirmationBuyHintIQTest();
    UserIQTestRunningData AddRewardInIqTest(UserIQTestRunningData test);
    void AddRewardRecordIqTest();
    // Ends the saved test: a record raises the IQ and goes to the server.
    lp::Task<void> AddIQPoint();

 private:
    GenerationIQTest _generation;
};
