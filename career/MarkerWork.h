// The badge on the footer's work button: while employed, the number of server tasks (the loaded
// list, else the stored count); hidden otherwise.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

class MarkerWork : public lp::Component {
 public:
    static constexpr const char* SAVE_MARKER_WORK = "count_marker_value";

    lp::Ref<lp::GameObject> MainMarker;
    lp::Ref<lp::Text> _countText;
    // The tag of the footer button the badge moves onto when it starts.
    std::string _buttonTag;

    void Awake() override;
    void Start() override;
    // One refresh, as the routine makes it every second.
    void UpdateMarker();
    static int CountValue();

 private:
    void Show(int count);
    lp::Routine Refresh();
};
