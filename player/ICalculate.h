// One source of per-minute changes of the player's assets.
#pragma once

#include "player/PlayerActive.h"

class ICalculate {
 public:
    virtual ~ICalculate() = default;
    // Computes and returns this source's changes per minute.
    virtual ::PlayerActive CalculateData() = 0;
    // The last computed changes.
    virtual const ::PlayerActive& PlayerActive() const = 0;
};
