// The badge on the achievements button: the rewards waiting to be collected (earned achievements
// and entered count stages), refreshed every second and kept in the store until the next start.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace lp {
class GameObject;
class Text;
}  // namespace lp

class MarkerAchievements : public lp::Component {
 public:
    static constexpr const char* MARKER_ACHIEVEMENTS_END = "marker_end_count_achievements";

    lp::Ref<lp::GameObject> MainMarker;
    lp::Ref<lp::Text> _markerText;
    // The tag of the button the badge moves onto when it starts.
    std::string _buttonTag;

    void Awake() override;
    void Start() override;

    static int GetNotRewardReceived();
    void ChangesActiveAchievementsMarker(int count);
    static int GetLocalValue();
    static void SaveLocalValue(int count);
    // One refresh, as the routine makes it every second.
    void UpdateMarker();

 private:
    lp::Routine Refresh();
};
