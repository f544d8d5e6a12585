// Jumps of the education screen to one profession, from its own opening and from other screens,
// with the guidance arrow on the program to take next.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class GoToEducationInWorkPanel : public lp::Component {
 public:
    // The profession column (items named by profession_icon_name) and the card area (cards
    // named "Education_" + eprogram_id).
    lp::Ref<lp::GameObject> _positionContent;
    lp::Ref<lp::GameObject> _selectedContent;

    // Selects the profession item named findAcronym and, with isOpenFaculty, points the arrow at
    // its program to take once a second has passed. False (logged) when there is no such item.
    bool SelectedOpenElement(const std::string& findAcronym, bool isOpenFaculty);
    // Shows the arrow of the lowest stage of the profession not ended for three seconds.
    lp::Routine ShowHelpArrow(std::string findAcronym);
};
