#include "career/MarkerWork.h"

#include "core/PlayerPrefsSafe.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "platform/time/Awaitables.h"
#include "player/PlayerConst.h"

void MarkerWork::Awake() { Show(PlayerPrefsSafe::GetInt(SAVE_MARKER_WORK)); }

void MarkerWork::Start() {
    if (!_buttonTag.empty()) {
        if (lp::GameObject* button = lp::FindWithTag(_buttonTag))
            gameObject()->SetParent(button, false);
        else
            lp::Log::Error("MarkerWork: no footer button " + _buttonTag);
    }
    StartRoutine(Refresh());
}

lp::Routine MarkerWork::Refresh() {
    while (true) {
        co_await lp::WaitForSeconds(1.0);
        UpdateMarker();
    }
}

int MarkerWork::CountValue() {
    if (PlayerPrefsSafe::GetString(PlayerConst::PLAYER_TYPE_WORKING) != PlayerConst::PLAYER_WORK_STATE)
        return 0;
    // The task list keeps this count of the tasks open to the player as it loads; the list's own
    // size would count claimed tasks and its spacer row too.
    return PlayerPrefsSafe::GetInt("CountTaskUser");
}

void MarkerWork::UpdateMarker() {
    const int count = CountValue();
    Show(count);
    if (PlayerPrefsSafe::GetInt(SAVE_MARKER_WORK) != count) PlayerPrefsSafe::SetInt(SAVE_MARKER_WORK, count);
}

void MarkerWork::Show(int count) {
    if (MainMarker) MainMarker->SetActive(count != 0);
    if (_countText) _countText->SetText(std::to_string(count));
}
