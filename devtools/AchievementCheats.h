#pragma once
// The achievements' developer cheat: money enough to reach the money-held achievements.

#include "platform/scene/Component.h"
#include "player/PlayerAssetManagement.h"

class AchievementCheats : public lp::Component {
 public:
    void TestAddMoneyAchievemensts() { PlayerAssetManagement::Instance().AddMoney(100000, true); }
};
