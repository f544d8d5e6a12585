#include "goals/RandomEventsGenerator.h"

#include <cmath>
#include <string>

#include "core/HttpClient.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/models/RandomEventModel.h"
#include "goals/RandomEventsChance.h"
#include "goals/RandomEventsView.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/JobDictionary.h"
#include "player/PlayerAssetManagement.h"
#include "player/PlayerConst.h"

namespace {

constexpr int STATUS_NOT_RANDOM_EVENTS = -37;

lp::GameObject* FindByName(lp::GameObject* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->name() == name) return root;
    for (lp::GameObject* child : root->children())
        if (lp::GameObject* found = FindByName(child, name)) return found;
    return nullptr;
}

}  // namespace

bool RandomEventsGenerator::IsOtherModalShown() const {
    const OpenPopupAnimation* shown = OpenPopupAnimation::ShownModal();
    return shown != nullptr && (!_view || shown != _view->_popup.get());
}

void RandomEventsGenerator::Start() {
    if (!_iqBg) {
        lp::GameObject* found = FindByName(_iqSearchRoot.get(), IQ_BACKGROUND_NAME);
        _iqBg = found ? found : _ownBg.get();
    }
    _isRunning = true;
    StartRoutine(Loop());
}

lp::Routine RandomEventsGenerator::Loop() {
    while (_isRunning) {
        co_await lp::WaitForSeconds(1.0);
        CheckStartGenerate();
    }
}

double RandomEventsGenerator::GenerateEventsTime() {
    const double seconds = ActionEventsDeterminingChance::GenerateProbabilityValue(30.0, 180.0);
    lp::Log::Info("Time_Generated_Events: " + std::to_string(seconds));
    return seconds;
}

void RandomEventsGenerator::StartTimeNewEvents() {
    _rechargeTime = static_cast<int>(std::trunc(GenerateEventsTime()));
}

void RandomEventsGenerator::CheckStartGenerate() {
    if (JobDictionary::Instance().CurrentRecord() == nullptr) return;
    if (_view && _view->IsActiveEvents) return;
    if (PlayerPrefsSafe::GetString(PlayerConst::MEMORY_LAST_STEP) != "finish" &&
        PlayerAssetManagement::Instance().PlayerLevel < 2)
        return;
    if (_rechargeTime <= 0 && _isFirstEvents) {
        _isFirstEvents = false;
        StartTimeNewEvents();
        return;
    }
    // The popup is a modal and one modal shows at a time: a confirmation or the help on screen is
    // answered first, as the IQ test is finished first; over any other sheet the event shows.
    if ((_iqBg && _iqBg->activeInHierarchy()) || IsOtherModalShown() || _rechargeTime > 0) {
        _rechargeTime -= UPDATE_VALUE;
        return;
    }
    // One offer request at a time: overlapping answers would each open the popup.
    if (_isRequestRunning) return;
    StartRoutine(AskServer());
}

lp::Routine RandomEventsGenerator::AskServer() {
    _isRequestRunning = true;
    std::optional<RandomEventModel> answer;
    try {
        HttpClient client;
        answer = co_await client.GetNextRandomQuestAvailableToUser();
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("GetNextRandomQuestAvailableToUser: ") + e.what());
    }
    _isRequestRunning = false;
    if (!answer) {
        lp::Log::Info("GetNextRandomQuestAvailableToUser: no answer");
        co_return;
    }
    if (answer->status == STATUS_NOT_RANDOM_EVENTS || (answer->status == 1 && answer->data.empty())) {
        StartTimeNewEvents();
        co_return;
    }
    if (answer->status != 1) {
        lp::Log::Info("GetNextRandomQuestAvailableToUser: status " + std::to_string(answer->status));
        co_return;
    }
    // A modal opened while the request ran: the offer waits until it is gone rather than closing it.
    if (IsOtherModalShown()) {
        _isRequestRunning = true;
        co_await lp::WaitUntil([this] { return !IsOtherModalShown(); });
        _isRequestRunning = false;
    }
    // The job may have ended, or a popup opened, while the request ran.
    if (JobDictionary::Instance().CurrentRecord() == nullptr || (_view && _view->IsActiveEvents)) co_return;
    if (_view) _view->EntryEvents(*answer);
}
