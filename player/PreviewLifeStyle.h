// Economy source for a candidate set of lifestyles: the finished trainings of the set with their
// master classes, whether active or not and without property bonuses.
#pragma once

#include <vector>

#include "core/models/SkillTraningModel.h"
#include "player/ICalculate.h"

class PreviewLifeStyle : public ICalculate {
 public:
    explicit PreviewLifeStyle(std::vector<SkillTraningModel::Data> listCheckNewActiveSkill)
        : _listCheckNewActiveSkill(std::move(listCheckNewActiveSkill)) {}

    ::PlayerActive CalculateData() override;
    const ::PlayerActive& PlayerActive() const override { return _playerActive; }

 private:
    ::PlayerActive _playerActive;
    std::vector<SkillTraningModel::Data> _listCheckNewActiveSkill;
};
