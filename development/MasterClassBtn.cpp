/*
 * Runs one master-class card: Start reads the level id from the object's name and hooks the
 * buttons, FixedUpdate paces the countdown and OnDestroy unhooks. The card keeps the id and looks
 * the record up in the shared directory at each step, so a start or end made elsewhere shows at
 * the next one. Study and fast learning go through the logic object that Start builds from the
 * panel and profile references, so those must be set before Start runs.
 */
#include "development/MasterClassBtn.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ConvertTime.h"
#include "core/ResourcePopupLinks.h"
#include "development/MClassOpenPanel.h"
#include "development/MClassTime.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "player/MClassCharacterIdDirectory.h"

namespace {

constexpr lp::Color kTimerColor{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1.0f};

}  // namespace

void MasterClassBtn::Start() {
    const std::string& name = gameObject()->name();
    // rfind from position 0 is a prefix test; what follows the prefix is the level id, so a prefix
    // followed by 12 gives 12. Another name leaves the id as it was.
    if (name.rfind(MClassOpenPanel::NAME_PARENT, 0) == 0)
        _masterClassId = std::atoi(name.c_str() + MClassOpenPanel::NAME_PARENT.size());
    _masterClassLogicBtn = MasterClassLogicBtn(_mClassOpenPanel, _ppPlayerEvents);
    // Counting starts now: a card made late in a session does not catch up on the time before it.
    _applicationAllTime = std::floor(lp::Time::time());
    lp::Ref<MasterClassBtn> self = this;
    if (lp::Button* fast = _fastLearnBtn.get())
        _fastListener = fast->onClick.AddListener([self] {
            if (self) self->OpenFastLearning();
        });
    if (lp::Button* study = _studyBtn.get())
        _studyListener = study->onClick.AddListener([self] {
            if (self) self->Study();
        });
}

void MasterClassBtn::FixedUpdate() {
    if (_applicationAllTime + 1 < lp::Time::time()) {
        // Moves on by one second and not to the current time, so after a long frame the missed
        // seconds are made up one per fixed step.
        _applicationAllTime += 1;
        UpdateCountdown();
    }
}

void MasterClassBtn::OnDestroy() {
    if (lp::Button* fast = _fastLearnBtn.get()) fast->onClick.RemoveListener(_fastListener);
    if (lp::Button* study = _studyBtn.get()) study->onClick.RemoveListener(_studyListener);
}

void MasterClassBtn::UpdateCountdown() {
    const auto* record = MClassCharacterIdDirectory::Instance().UserMasterClass.Find(_masterClassId);
    if (record == nullptr || !record->is_training_begin() || record->is_training_end()) return;
    auto left = MClassTime::SecondsLeft(*record);
    if (!left) return;
    // The last part second counts as a whole one: 0.4 becomes 1.0 for the timer text.
    if (*left > 0 && *left < 1) left = 1.0;
    if (*left <= 0) {
        // Hides the card at zero but leaves the record alone; ending the level is not done here.
        gameObject()->SetActive(false);
        if (lp::Image* icon = _timerIcon.get()) icon->gameObject()->SetActive(false);
        if (lp::Text* timer = _timerText.get()) timer->SetText("");
        return;
    }
    if (lp::Text* timer = _timerText.get()) {
        timer->SetText(ConvertTime::ConvertFullTime(lp::TimeSpan::FromSeconds(*left)));
        timer->SetColor(kTimerColor);
    }
    if (lp::Text* price = _fastBtnText.get())
        price->SetText(std::to_string(MasterClassLogicBtn::GetPriceDiamondsFastLearned(_masterClassId)));
}

void MasterClassBtn::Study() { _masterClassLogicBtn.Study(_masterClassId); }

void MasterClassBtn::OpenFastLearning() {
    const int price = MasterClassLogicBtn::GetPriceDiamondsFastLearned(_masterClassId);
    const int id = _masterClassId;
    // The confirmation outlives the card when the level ends meanwhile: its OK works on its own.
    MasterClassLogicBtn logic = _masterClassLogicBtn;
    ResourcePopupLinks::Get().OpenOffDiamondsConfirmModal([logic, id]() mutable { logic.FastLearned(id); },
                                                          price);
}
