// The master-class panel's shared operations.
#pragma once

#include "player/PlayerActive.h"

class MClassOpenPanel {
 public:
    // The summed money, health and free time of the player's finished master-class trainings of
    // a lifestyle; all 0 when there are none.
    static PlayerActive GetMaxCategoryMClass(int lifestyle_id);
};
