// The badge on the footer's education button: hidden while a program runs, else the number of
// programs the player could start at their level.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

class MarkerEducation : public lp::Component {
 public:
    static constexpr const char* ACRONYM_NOT_TRAINING_E_P = "MarkerNotTraningEP";

    lp::Ref<lp::GameObject> MainMarker;
    lp::Ref<lp::Text> _changesEducation;
    // The tag of the footer button the badge sits on; the home frame is built after the panels,
    // so the badge moves onto its button when it wakes.
    std::string _buttonTag;

    void Awake() override;
    void Start() override;
    // One refresh, as the routine makes it every second.
    void UpdateMarker();

 private:
    void Show(int count);
    lp::Routine Refresh();
};
