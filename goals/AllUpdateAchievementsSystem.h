// The achievement sync of the home scene: when its scene opens it loads the player's achievement
// data from the store and recomputes the progress; then, every 20 seconds of play, three workers
// report the unconfirmed earned achievements, every category's progress and the unconfirmed
// collected count stages. The cycle runs on the surviving routine host: once the component is
// gone it makes one more pass and ends.
#pragma once

#include <memory>
#include <vector>

#include "goals/IUpdateSystem.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class AllUpdateAchievementsSystem : public lp::Component {
 public:
    static constexpr double kWaitForSeconds = 20.0;

    void Awake() override;
    void OnDestroy() override;

    // One pass: each worker started in turn, none awaited. Nothing without a uid.
    static void Pass(const std::vector<std::shared_ptr<IUpdateSystem>>& workers);

 private:
    static lp::Routine Cycle(std::shared_ptr<bool> isUpdate,
                             std::vector<std::shared_ptr<IUpdateSystem>> workers);

    std::shared_ptr<bool> _isUpdate = std::make_shared<bool>(true);
};
