// Sums the economy's sources into per-minute totals, writes the totals onto the assets and
// applies one minute of them.
#pragma once

#include <memory>
#include <vector>

#include "player/ICalculate.h"

class CalculateUserAssets {
 public:
    // The lifestyle source is the player's active lifestyles.
    CalculateUserAssets();
    // The lifestyle source is the one given (a candidate set for the lifestyle switch check).
    explicit CalculateUserAssets(std::unique_ptr<ICalculate> lifeStyleSource);

    // The sum over the sources; an error raised by a source aborts the sum and reaches the caller,
    // so that nothing of a partial sum is ever applied.
    PlayerActive CalculateUserResource();
    // Writes the per-minute totals and the free time onto the assets and caches the record.
    void SetTotalCalculationActive(PlayerActive addAssetsUserActive);
    // Applies one minute of the totals to the assets.
    void RemoveActive(const PlayerActive& addAssetsUserActive);
    // Stores the record as the totals cache.
    void SaveCalculate(PlayerActive addAssetsUserActive);
    // Writes the cached totals, or fresh ones when none are cached.
    void GetCalculate();
    // Computes and writes the totals; when a source fails nothing is written (one log line).
    void UpdateActiveTotalCalculateRes();

 private:
    std::vector<std::unique_ptr<ICalculate>> _calculates;
};
