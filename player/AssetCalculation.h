// The economy tick (its object is named PlayerConst::PLAYER_ASSET_CALCULATION): every 60 seconds
// of play it sums the per-minute changes of the lifestyles, the job and the running education
// program, writes them as the player's totals and applies them to the assets; features ask it to
// recompute the totals without applying them once the player's data is loaded.
#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "player/CalculateUserAssets.h"

class AssetCalculation : public lp::Component {
 public:
    // The live component; a newer one replaces an older one. None when no scene carries one.
    static AssetCalculation* Instance() { return _instance.get(); }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Recomputes and writes the totals, once the initial data load has completed.
    void UpdateActiveTotalCalculateRes();
    // Lets the next account's early totals run again.
    void ExitAccount() { _isLiveStyleInits = false; }

    bool _isLiveStyleInits = false;
    bool _isInit = false;

 private:
    lp::Routine LoadInitialData();
    lp::Routine Tick();
    void OneMinute();

    static inline lp::Ref<AssetCalculation> _instance;
    std::unique_ptr<CalculateUserAssets> _calculateUserAssets;
    lp::RoutineHandle _tick;
};
