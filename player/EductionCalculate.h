// Economy source: the running education program.
#pragma once

#include "player/ICalculate.h"

class EductionCalculate : public ICalculate {
 public:
    ::PlayerActive CalculateData() override;
    const ::PlayerActive& PlayerActive() const override { return _playerActive; }
    // Fills the result from the first running program's catalogue row.
    void GetActiveEductionModel();

 private:
    ::PlayerActive _playerActive;
};
