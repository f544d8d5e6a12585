/*
 * Recomputes the education share of the economy from scratch on each call, taking the first
 * program in insertion order that still has training seconds left.
 */
#include "player/EductionCalculate.h"

#include <stdexcept>

#include "platform/services/Log.h"
#include "player/EducationDirectory.h"

::PlayerActive EductionCalculate::CalculateData() {
    _playerActive = {};
    GetActiveEductionModel();
    return _playerActive;
}

void EductionCalculate::GetActiveEductionModel() {
    const auto& directory = EducationDirectory::Instance();
    if (!directory.UserEducationData) return;
    try {
        for (const auto& [id, program] : *directory.UserEducationData) {
            if (program.training_seconds <= 0) continue;
            const auto& row = directory.EducationData.At(program.eprogram_id);
            _playerActive.Money = row.money;
            _playerActive.Health = static_cast<float>(row.health);
            _playerActive.FreeTime = row.free_time;
            // Programs do not add up: with remaining seconds of 0, 30 and 50, only the second one
            // counts.
            return;
        }
    } catch (const std::exception& e) {
        lp::Log::Error(std::string("ERROR: Calculate EProgram ") + e.what());
        // Drops values copied before the exception, so the caller gets the default result and not
        // a half-filled one.
        _playerActive = {};
    }
}
