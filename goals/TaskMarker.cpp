/*
 * Shows the stored task count on a badge. It reads the count on waking and again when
 * TaskMarkerCount's version moves, so an idle frame costs one comparison.
 */
#include "goals/TaskMarker.h"

#include "core/PlayerPrefsSafe.h"
#include "goals/TaskConst.h"
#include "goals/TaskMarkerCount.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"

void TaskMarker::Awake() { UpdateMarker(); }

void TaskMarker::Start() {
    if (_buttonTag.empty()) return;
    if (lp::GameObject* button = lp::FindWithTag(_buttonTag)) {
        gameObject()->SetParent(button, false);
    } else {
        lp::Log::Error("TaskMarker: no footer button " + _buttonTag);
    }
}

void TaskMarker::Update() {
    if (_seenVersion != TaskMarkerCount::Version()) UpdateMarker();
}

void TaskMarker::UpdateMarker() {
    _seenVersion = TaskMarkerCount::Version();
    const int count = PlayerPrefsSafe::GetInt(TaskConst::CountTask);
    // _shown starts at -1, so a first count of 0 gets past this test and hides the badge.
    if (count == _shown) return;
    _shown = count;
    if (MainMarker) MainMarker->SetActive(count > 0);
    if (_countText) _countText->SetText(std::to_string(count));
}
