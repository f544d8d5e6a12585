// The badge on the footer's task button: the number of tasks waiting for the player
// ("CountTaskUser"), hidden at 0. It follows each new count at once.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class TaskMarker : public lp::Component {
 public:
    lp::Ref<lp::GameObject> MainMarker;
    lp::Ref<lp::Text> _countText;
    // The tag of the footer button the badge sits on; the footer is built after the panels, so
    // the badge moves onto its button when it starts.
    std::string _buttonTag;

    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateMarker();

 private:
    int _seenVersion = -1;
    int _shown = -1;
};
