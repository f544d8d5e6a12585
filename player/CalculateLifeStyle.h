// Economy source: the finished, active skill trainings with their master classes and property.
#pragma once

#include "player/ICalculate.h"

class CalculateLifeStyle : public ICalculate {
 public:
    ::PlayerActive CalculateData() override;
    const ::PlayerActive& PlayerActive() const override { return _playerActive; }

 private:
    ::PlayerActive _playerActive;
};
