/*
 * Counts whole seconds of play on the physics tick and, at each one, recomputes what is left of
 * the running master-class levels.
 */
#include "development/UpdateTimerMc.h"

#include <cmath>

#include "core/GetPlayerDataFromServer.h"
#include "development/MClassTime.h"
#include "platform/services/NumberCast.h"
#include "platform/time/Time.h"
#include "player/MClassCharacterIdDirectory.h"

void UpdateTimerMc::Start() { _applicationAllTime = std::floor(lp::Time::time()); }

void UpdateTimerMc::FixedUpdate() {
    if (_applicationAllTime + 1 < lp::Time::time()) {
        // Steps by one rather than jumping to the current time: after a 5 s stall the next ticks
        // each run one update until the count has caught up.
        _applicationAllTime += 1;
        UpdateTimeMc();
    }
}

void UpdateTimerMc::UpdateTimeMc() {
    if (!GetPlayerDataFromServer().MasterClassData()) return;
    for (auto& [id, record] : MClassCharacterIdDirectory::Instance().UserMasterClass) {
        if (!record.is_training_begin() || record.is_training_end()) continue;
        const auto left = MClassTime::SecondsLeft(record);
        if (!left) continue;
        record.training_seconds = *left > 0 ? lp::SaturatedTrunc<int>(*left) : 0;
    }
}
