#include "player/CalculateLifeStyle.h"

#include "development/LifeStylesDictionary.h"
#include "development/MClassOpenPanel.h"
#include "player/CalculateProperty.h"

::PlayerActive CalculateLifeStyle::CalculateData() {
    ::PlayerActive result;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill) {
        if (!training.is_training_end() || training.active != 1) continue;
        const ::PlayerActive masterClasses = MClassOpenPanel::GetMaxCategoryMClass(training.lifestyle_id);
        const ::PlayerActive property = CalculateProperty::CalculateData(training.lifestyle_id);
        result.Money += masterClasses.Money + training.money + property.Money;
        result.Health += training.health + masterClasses.Health + property.Health;
        result.FreeTime += masterClasses.FreeTime + training.free_time + property.FreeTime;
    }
    _playerActive = result;
    return result;
}
