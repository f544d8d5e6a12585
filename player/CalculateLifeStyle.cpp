/*
 * Sums money, health and free time over the trainings that count, taking three parts for each: the
 * training itself, its lifestyle's master classes and its property bonus.
 */
#include "player/CalculateLifeStyle.h"

#include "player/CalculateProperty.h"
#include "player/LifeStylesDictionary.h"
#include "player/PlayerLinks.h"

::PlayerActive CalculateLifeStyle::CalculateData() {
    ::PlayerActive result;
    for (const auto& [id, training] : LifeStylesDictionary::Instance().TrainingUserSkill) {
        if (!training.is_training_end() || training.active != 1) continue;
        const ::PlayerActive masterClasses = PlayerLinks::Get().GetMaxCategoryMClass(training.lifestyle_id);
        const ::PlayerActive property = CalculateProperty::CalculateData(training.lifestyle_id);
        result.Money += masterClasses.Money + training.money + property.Money;
        result.Health += training.health + masterClasses.Health + property.Health;
        result.FreeTime += masterClasses.FreeTime + training.free_time + property.FreeTime;
    }
    // Stored only after the whole loop, so an error from a part leaves the previous result in
    // place for PlayerActive().
    _playerActive = result;
    return result;
}
