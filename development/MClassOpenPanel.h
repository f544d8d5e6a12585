// The master-class panel: its shared sums, and its opener, which says that the panel is not in
// this build until the master-class feature builds it.
#pragma once

#include "platform/scene/Component.h"
#include "player/PlayerActive.h"

class MClassOpenPanel : public lp::Component {
 public:
    // The summed money, health and free time of the player's finished master-class trainings of
    // a lifestyle; all 0 when there are none.
    static PlayerActive GetMaxCategoryMClass(int lifestyle_id);

    // Opens the master-class panel on the lifestyle of that master class.
    void OpenMasterClass(int mclass_level_id, bool isLearn);
};
