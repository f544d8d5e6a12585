/*
 * Starts a program from its card and shows it running until the countdown ends. A click is
 * checked, registered through StartLearnEducation and followed by StartLearnInEducation, which
 * sets the running layout and calls StartTimer. The timer object hangs under EducationLogic and
 * reads the program's record by id, and its end event leads to EndTimer, which shows the learned
 * layout. _ui must be set before the other methods are called, as they do little or nothing
 * without it.
 */
#include "career/EButtonStartLearnEvent.h"

#include <memory>

#include "career/CheckStartLearnEducation.h"
#include "career/EducationCards.h"
#include "career/EducationLogic.h"
#include "career/StartLearnEducation.h"
#include "core/ModelTimer.h"
#include "core/TimerComponents.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "player/EducationDirectory.h"

namespace {

// The timer reads the live record, which the countdown and the speed-up change.
class LiveProgram : public IArrayTimeElement {
 public:
    explicit LiveProgram(int id) : _id(id) {}
    int IdElement() const override { return _id; }
    // The record is found anew on each call, so replacing the table cannot leave a dangling
    // pointer. A missing table or record gives 0.0.
    double EndTime() const override {
        const auto& table = EducationDirectory::Instance().UserEducationData;
        const auto* record = table ? table->Find(_id) : nullptr;
        return record ? record->EndTime() : 0.0;
    }

 private:
    int _id;
};

void Show(lp::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

// Each call adds one more listener, so a second call on the same card would make one press start
// the program twice.
void EButtonStartLearnEvent::SubscriptionStartLearnButton() {
    if (_ui && _ui->LearnButton) _ui->LearnButton->onClick.AddListener([this] { Click(); });
}

void EButtonStartLearnEvent::Click() {
    if (!_ui) return;
    const int id = _ui->EProgramId;
    if (!CheckStartLearnEducation().CheckStartLearn(id)) {
        lp::Log::Info("Error Start Learn");
        return;
    }
    // Has to come before the redraw: StartLearnInEducation changes the card and starts the
    // countdown but does not register the program.
    StartLearnEducation().SetEduction(EducationDirectory::Instance(), id);
    StartLearnInEducation();
}

// Reached from a click and also from ChangesButtonState, which uses it to restore the running
// layout when a card is redrawn. It therefore must not start the program itself.
void EButtonStartLearnEvent::StartLearnInEducation() {
    if (!_ui) return;
    EductionTemplate& card = *_ui;
    Show(card.SpeedUpButton ? card.SpeedUpButton->gameObject() : nullptr, true);
    Show(card.TimerImage ? card.TimerImage->gameObject() : nullptr, true);
    Show(card.TimerText ? card.TimerText->gameObject() : nullptr, true);
    Show(card.LearnedBlock.get(), false);
    Show(card.LearnButton ? card.LearnButton->gameObject() : nullptr, false);
    Show(card.InTrainingButton.get(), false);
    // Channels run from 0 to 1, so 235 of 255 is about 0.92, giving a yellow.
    if (card.TimerImage) card.TimerImage->SetColor(lp::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f});
    Show(card.CanselLearnButton ? card.CanselLearnButton->gameObject() : nullptr, true);
    StartTimer();
}

void EButtonStartLearnEvent::StartTimer() {
    EducationLogic* logic = EducationLogic::Instance();
    if (!_ui || logic == nullptr) return;
    // Runs before the new timer is created and handed to AddTimer, so the clearing cannot meet the
    // timer started here.
    logic->ClearFindTimer();
    const int id = _ui->EProgramId;
    const auto& table = EducationDirectory::Instance().UserEducationData;
    const auto* record = table ? table->Find(id) : nullptr;
    lp::Log::Info("StartTimer Seconds: " + std::to_string(record ? record->training_seconds : 0));
    lp::GameObject* object =
        lp::GameObject::Create("TimerEduction_Program_Id_" + std::to_string(id), logic->gameObject());
    auto* timer = object->AddComponent<TimerComponents>();
    auto end = std::make_shared<lp::Event<>>();
    // The end event may fire after the card is gone, so the listener holds a reference it can test
    // instead of a bare this.
    lp::Ref<EButtonStartLearnEvent> self = this;
    end->AddListener([self] {
        if (self) self->EndTimer();
    });
    timer->InitTimer(ModelTimer(end, nullptr, _ui->TimerText, std::make_shared<LiveProgram>(id), nullptr),
                     logic->StarYellowTag, EducationLogic::EndRedTag);
    timer->StartTimer();
    logic->AddTimer(object);
    _timer = object;
}

// Leaves the card in the same layout that ChangesButtonState gives a finished program. The timer
// is stopped before _ui is tested, so the countdown ends even when there is no card to update.
void EButtonStartLearnEvent::EndTimer() {
    StopOwnTimer();
    if (!_ui) return;
    EductionTemplate& card = *_ui;
    Show(card.LearnedBlock.get(), true);
    Show(card.SpeedUpButton ? card.SpeedUpButton->gameObject() : nullptr, false);
    Show(card.LearnButton ? card.LearnButton->gameObject() : nullptr, false);
    Show(card.TimerImage ? card.TimerImage->gameObject() : nullptr, false);
    Show(card.TimerText ? card.TimerText->gameObject() : nullptr, false);
    Show(card.InTrainingButton.get(), false);
    Show(card.CanselLearnButton ? card.CanselLearnButton->gameObject() : nullptr, false);
}

// Stops the component and forgets the object without destroying it here. Clearing _timer makes a
// second call do nothing, which matters because both EndTimer and OnDestroy come through here.
void EButtonStartLearnEvent::StopOwnTimer() {
    if (!_timer) return;
    if (auto* timer = _timer->GetComponent<TimerComponents>()) timer->StopTimer();
    _timer = nullptr;
}

void EButtonStartLearnEvent::OnDestroy() {
    // The timer lives under the long-lived countdown; it must not outlive the card it writes to.
    StopOwnTimer();
    if (_ui && _ui->LearnButton) _ui->LearnButton->onClick.RemoveAllListeners();
    // Cleared last, since the listener removal above still needs it; later calls then return at
    // their _ui test.
    _ui = nullptr;
}
