// Fill the take-job popup (RenderWorkData) and the leave-job popup (RenderDEData) with the
// company of Player::TMPVacancyId, once per opening.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class OpenPopupAnimation;
namespace lp {
class Image;
class Text;
}  // namespace lp

class RenderWorkData : public lp::Component {
 public:
    lp::Ref<OpenPopupAnimation> _popup;
    lp::Ref<lp::Image> _companyImage;
    lp::Ref<lp::Text> _companyName;

    void FixedUpdate() override;
    // False (nothing shown) when the vacancy is not in the table.
    bool Render();

 private:
    bool _isRender = false;
};

class RenderDEData : public RenderWorkData {};
