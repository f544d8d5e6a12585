// Fills the popup that says a vacancy needs an education with the profession to study, once per
// opening.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class OpenPopupAnimation;
class GoToEducationPanelConfirmModal;

class RenderEducationData : public lp::Component {
 public:
    static inline const std::string PATH_PROJECT_PROFESSION_ICON = "HomeScene/VacanciesPanel/Professions/";

    lp::Ref<OpenPopupAnimation> _goToNoEducationConfirmModal;
    lp::Ref<lp::Image> _facultyIconImage;
    lp::Ref<lp::Text> _facultyNameBlock;
    lp::Ref<GoToEducationPanelConfirmModal> _goToEducationPanel;

    void FixedUpdate() override;
    // Fills the popup from the vacancy Player::TMPVacancyId; false (nothing shown) when no
    // catalogue row has the vacancy's faculty.
    bool Render();

 private:
    bool _isRender = false;
};
