// The leave-job popup's confirm button: asks the server to end the employment and removes it on
// the device only when the server agrees (or has none). Needs the connection.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

class IFooterActivityBlock;
class OpenPopupAnimation;
class SliderPanel;

class DECButtonsEvent : public lp::Component {
 public:
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    lp::Ref<SliderPanel> _jobPanelSwiperWrapper;
    lp::Ref<OpenPopupAnimation> _dismissalEmployeeConfirmModal;

    void Start() override;
    void DismissalEmployee();
    // Forgets the job on the device and opens the vacancies.
    void RemoveLocalVacancy();

 private:
    lp::Routine Dismiss(int vacancyId);

    std::string _uid;
    lp::Ref<lp::GameObject> _snackbar;
    bool _isSending = false;
};
