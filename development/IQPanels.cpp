/*
 * Shows and hides the views around a running question and fills their texts from the player's
 * assets, the settings and the saved test. The preview polls on each fixed update and calls the
 * controller when an attempt may be due. The dialogs and the end panels each open through a
 * ShowOnly that hides their siblings first or along the way, so one of a group is up at a time.
 * Opening a reward window or the record panel also schedules the payout through
 * IQPanelAddPlayerReward, on the shared host where the scene has one.
 */
#include "development/IQPanels.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/ConvertTime.h"
#include "core/ExtensionChangesCurrencyInLocalizationText.h"
#include "core/GameSettings.h"
#include "core/Language.h"
#include "core/LocalizeStringEvent.h"
#include "core/SliderPanel.h"
#include "core/SoundConst.h"
#include "development/IQController.h"
#include "development/IQPanelAddPlayerReward.h"
#include "development/IQSharedHost.h"
#include "development/IQTestDirectory.h"
#include "development/RunningIqTest.h"
#include "development/SavingIQTest.h"
#include "platform/scene/GameObject.h"
#include "platform/services/IRandom.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "player/PlayerAssetManagement.h"

namespace {

using Currency = ExtensionChangesCurrencyInLocalizationText;

// An unset reference is skipped here and in Write, so a sheet lacking some object still updates
// the rest.
void Show(const lp::Ref<lp::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const lp::Ref<lp::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// ---- Preview ----

void PreviewIqPanel::OnEnable() {
    CheckAddIQAttempts();
    WriteIQ();
}

void PreviewIqPanel::FixedUpdate() {
    // The IQ text is rewritten only when the value has changed; _shownIQ remembers what was last
    // written.
    if (PlayerAssetManagement::Instance().PlayerIQ() != _shownIQ) WriteIQ();
    PlayerAssetManagement& assets = PlayerAssetManagement::Instance();
    if (assets.PlayerIqAttempts <= IQConst::MAX_IQ_ATTEMPTS - 1) {
        // Stays 0 when no restore moment is stored or it does not parse, which sends the call to
        // the controller at once instead of showing a timer.
        double left = 0;
        if (!assets.IqAttemptsRestore().empty()) {
            if (const auto moment = ConvertTime::ParseMoment(assets.IqAttemptsRestore()))
                left = (*moment - GameSettings::getTimeValue()).TotalSeconds();
        }
        if (left <= 0) {
            if (_controller) _controller->ChangesAttemptsLogic();
            ChangesTimer("", false);
        } else {
            // The fraction is cut off, so 59.8 s left shows as 00:59.
            ChangesTimer(OutputTimeInUI(static_cast<int>(left)), true);
        }
    } else {
        ChangesTimer("", false);
    }
    // Repeated on each update, so the label's plural form follows both the attempt count and the
    // language.
    SetAttemptsLabel(_attemptsLabel.get());
}

void PreviewIqPanel::StartIqTest() {
    Show(_runningView, true);
    Show(_previewView, false);
}

void PreviewIqPanel::OpenPreviewPanel() {
    Show(_runningView, false);
    Show(_previewView, true);
}

void PreviewIqPanel::CheckAddIQAttempts() {
    WriteAttempts();
    if (PlayerAssetManagement::Instance().PlayerIqAttempts > IQConst::MAX_IQ_ATTEMPTS - 1) {
        ChangesTimer("", false);
    } else {
        // An exception from the controller is logged and goes no further, so the count and label
        // below are still written.
        try {
            if (_controller) _controller->ChangesAttemptsLogic();
        } catch (const std::exception& error) {
            lp::Log::Error(std::string("Ошибка в таймере: ") + error.what());
        }
    }
    // Written again because the controller may have changed the count since the first write.
    WriteAttempts();
    SetAttemptsLabel(_attemptsLabel.get());
}

void PreviewIqPanel::ChangesTimer(const std::string& text, bool shown) {
    Write(_timerText, text);
    if (_timerText) _timerText->gameObject()->SetActive(shown);
    Show(_timerBlock, shown);
    WriteAttempts();
}

// Negative input counts as 0. Minutes are not carried into hours: 75 gives 01:15, 1200 gives 20:00
// and 3600 gives 60:00.
std::string PreviewIqPanel::OutputTimeInUI(int seconds) {
    const int s = std::max(seconds, 0);
    const int minutes = s / 60;
    if (s >= 60) return TwoDigits(minutes) + ":" + TwoDigits(s % 60);
    return "00:" + TwoDigits(s);
}

const char* PreviewIqPanel::AttemptsKey(int count, const std::string& language) {
    if (count < 0) return IQConst::IQ_ATTEMPTS;
    if (language == Language::RU_ACRONYM) {
        // Russian counts by the last digits: 1, 21, 31 take one form, 2-4 and 22-24 another,
        // and 0, 5-20 and the teens the third.
        const int lastTwo = count % 100;
        const int last = count % 10;
        // The last two digits rule out the teens: 21 passes here, while 11 ends in 1 but falls
        // through to IQ_ATTEMPTS2.
        if (last == 1 && lastTwo != 11) return IQConst::IQ_ATTEMPTS;
        // 22 takes this form; 12 and 112 both have 12 as their last two digits and go on to the
        // third.
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return IQConst::IQ_ATTEMPTS1;
        return IQConst::IQ_ATTEMPTS2;
    }
    // Other languages go by the whole number, so 21 and 22 both take IQ_ATTEMPTS2 here.
    if (count == 1) return IQConst::IQ_ATTEMPTS;
    if (count >= 2 && count <= 4) return IQConst::IQ_ATTEMPTS1;
    return IQConst::IQ_ATTEMPTS2;
}

void PreviewIqPanel::SetAttemptsLabel(LocalizeStringEvent* label) {
    if (label == nullptr) return;
    const char* key =
        AttemptsKey(PlayerAssetManagement::Instance().PlayerIqAttempts, Language::GetLanguage());
    // The fixed update comes here each time, so the entry is set only when the key or the table
    // differs.
    if (label->key() != key || label->table() != IQConst::IQ_LOCALIZATION_TABLE)
        label->SetEntry(IQConst::IQ_LOCALIZATION_TABLE, key);
}

void PreviewIqPanel::WriteIQ() {
    _shownIQ = PlayerAssetManagement::Instance().PlayerIQ();
    Write(_iqText, Currency::LocNoAcronym(_shownIQ));
}

void PreviewIqPanel::WriteAttempts() {
    Write(_attemptsText, std::to_string(PlayerAssetManagement::Instance().PlayerIqAttempts));
}

// ---- Dialogs ----

void DialogPanel::ShowOnly(const lp::Ref<lp::GameObject>& dialog) {
    for (const auto* each : {&_hintConfirmation, &_addAttempt, &_notEnoughAttempts})
        Show(*each, *each == dialog);
}

void DialogPanel::OpenNotEnoughAttemptsPanel() {
    ShowOnly(_notEnoughAttempts);
    Write(_iqText, Currency::LocAddAcronym(PlayerAssetManagement::Instance().PlayerIQ()));
}

void DialogPanel::AddingAttemptPanel() {
    ShowOnly(_addAttempt);
    // Read from the settings at each opening, so both price texts show the same current cost.
    const std::string price = Currency::LocAddAcronym(GameSettings::Instance()->GetValues().iq_attempt_cost);
    Write(_attemptPriceText, price);
    Write(_attemptButtonPriceText, price);
}

void DialogPanel::OpenConfirmationUsingHintPanel() {
    const auto& saved = SavingIQTest::SaveD;
    // No dialog opens without a saved test, for a hint that is already open, or for a question
    // that has none.
    if (!saved || saved->isOpenHints || !saved->haveHint) return;
    ShowOnly(_hintConfirmation);
    Write(_hintPriceText, Currency::LocAddAcronym(saved->priceHint));
}

void DialogPanel::CloseAddingAttemptPanel() { Show(_addAttempt, false); }

void DialogPanel::CloseConfirmationUsingHintPanel() { Show(_hintConfirmation, false); }

void DialogPanel::CloseNotEnoughAttemptsPanel() { Show(_notEnoughAttempts, false); }

// ---- Reward window ----

void RewardIQWindow::OpenPanel(const UserIQTestRunningData& test) {
    // Copied to a local so that the delayed call does not touch this window, which may be gone by
    // then.
    const bool nextTo = isNextToIqTest;
    InvokeOnSharedHost(this, kPaySeconds, [nextTo] {
        if (nextTo)
            IQPanelAddPlayerReward::Instance().GetRewardNextTo();
        else
            IQPanelAddPlayerReward::Instance().GetRewardEndIQTest();
    });
    if (_title)
        _title->SetEntry(IQConst::IQ_LOCALIZATION_TABLE, TitleKey(lp::Services::Random().Range(0, 100)));
    Write(_moneyText, Currency::LocNoAcronym(test.rewardMoney));
    // A reward without experience hides the whole block rather than showing a 0.
    Show(_expBlock, test.rewardExp != 0);
    Write(_expText, std::to_string(test.rewardExp));
    gameObject()->SetActive(true);
}

// ---- End panels ----

void EndIQUIModel::OpenPanel(const UserIQTestRunningData& test) {
    Write(_totalText, Currency::LocNoAcronym(test.allPoint));
    // The larger value is shown, so the IQ on the panel never trails the test's total: a total of
    // 130 against a stored IQ of 120 reads 130.
    Write(_iqText,
          Currency::LocNoAcronym(std::max(test.allPoint, PlayerAssetManagement::Instance().PlayerIQ())));
}

void EndIQTestControllerPanel::ShowOnly(const lp::Ref<EndIQUIModel>& panel,
                                        const UserIQTestRunningData& test) {
    // An unset panel matches none of those that exist, so all of them are hidden and nothing is
    // filled.
    for (const auto* each : {&_endTimePanel, &_notRightAnswerPanel, &_newRecordPanel}) {
        if (*each) (*each)->gameObject()->SetActive(*each == panel);
    }
    if (panel) panel->OpenPanel(test);
}

void EndIQTestControllerPanel::OpenEndTimePanel(const UserIQTestRunningData& test) {
    ShowOnly(_endTimePanel, test);
}

void EndIQTestControllerPanel::OpenNotRightAnswerPanel(const UserIQTestRunningData& test) {
    ShowOnly(_notRightAnswerPanel, test);
}

void EndIQTestControllerPanel::OpenNewRecordPanel(const UserIQTestRunningData& test) {
    ShowOnly(_newRecordPanel, test);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFXMusic(SoundConst::SX_NEWRECORD_IQTEST);
    // This may come after the reward's own fallback; the slot is then empty and nothing is paid
    // twice.
    InvokeOnSharedHost(this, RewardIQWindow::kPaySeconds,
                       [] { IQPanelAddPlayerReward::Instance().GetRewardEndIQTest(); });
}

void EndIQTestControllerPanel::OpenRewardBlockNextToWindow(const UserIQTestRunningData& test) {
    if (_rewardNextTo) _rewardNextTo->OpenPanel(test);
}

void EndIQTestControllerPanel::CloseAllRewardWindow() {
    if (_rewardNextTo) _rewardNextTo->gameObject()->SetActive(false);
}

void EndIQTestControllerPanel::CloseAllEndPanels() {
    for (const auto* each : {&_endTimePanel, &_notRightAnswerPanel, &_newRecordPanel}) {
        if (*each) (*each)->gameObject()->SetActive(false);
    }
}

// ---- Leaving ----

void ClosePanelIqTest::OpenConformationLeavePanel() {
    // A saved test is what counts as running: with one the sheet stays open and the question is
    // put, without one it closes directly.
    if (SavingIQTest::Load()) {
        Show(_leaveConfirmation, true);
        return;
    }
    Show(_leaveConfirmation, false);
    if (_sheet) _sheet->ClosePanel();
}

void ClosePanelIqTest::ConfirmLeave() {
    Show(_leaveConfirmation, false);
    // Leaving ends the test by the same call as a refused retry; the sheet itself is not closed
    // here.
    if (_runningIqTest) _runningIqTest->OpenNotAnswerQuestion();
}
