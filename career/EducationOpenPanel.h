// Chooses the profession the education screen shows each time it opens: the running program's,
// else the suggested one's.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class GoToEducationInWorkPanel;

class EducationOpenPanel : public lp::Component {
 public:
    lp::Ref<GoToEducationInWorkPanel> _goToEducation;

    void OnEnable() override;
    // The profession_icon_name to open on; "" when the catalogue is empty.
    static std::string ProfessionToOpen();

 private:
    lp::Routine OpenAfterPause();
};
