// The go-to-education button of the popup that says a vacancy needs an education: opens the
// education screen through the footer on the vacancy's profession, with the guidance arrow.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class IFooterActivityBlock;
class GoToEducationInWorkPanel;

class GoToEducationPanelConfirmModal : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _goToPanel;
    lp::Ref<GoToEducationInWorkPanel> _goToEducationInWorkPanel;

    void ChangesEFacultyID(const std::string& profession_icon_name) {
        _profession_icon_name = profession_icon_name;
    }
    const std::string& ProfessionIconName() const { return _profession_icon_name; }
    void OpenEducationData();

 private:
    lp::Routine OpenAndPoint(std::string professionIconName);
    std::string _profession_icon_name;
};
