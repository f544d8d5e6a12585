/*
 * Adds up what the finished trainings of a candidate set bring, asking PlayerLinks for the master
 * classes of each lifestyle.
 */
#include "player/PreviewLifeStyle.h"

#include "player/PlayerLinks.h"

::PlayerActive PreviewLifeStyle::CalculateData() {
    ::PlayerActive result;
    for (const auto& training : _listCheckNewActiveSkill) {
        if (!training.is_training_end()) continue;
        const ::PlayerActive masterClasses = PlayerLinks::Get().GetMaxCategoryMClass(training.lifestyle_id);
        // A training's 50 with 20 from its master classes adds 70.
        result.Money += training.money + masterClasses.Money;
        result.Health += training.health + masterClasses.Health;
        result.FreeTime += training.free_time + masterClasses.FreeTime;
    }
    // Kept for PlayerActive(), which does not recalculate.
    _playerActive = result;
    return result;
}
