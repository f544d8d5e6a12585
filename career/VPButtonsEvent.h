// A company row's apply button (the row is named "Vacancy_{id}"): the take-job popup when the
// vacancy's education is done or not needed, else the not-educated popup.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class OpenPopupAnimation;

class VPButtonsEvent : public lp::Component {
 public:
    lp::Ref<OpenPopupAnimation> _goToWorkConfirmModal;
    lp::Ref<OpenPopupAnimation> _goToWorkNotEducationModal;
    // The guidance arrow the quest guidance shows.
    lp::Ref<lp::GameObject> IndexArrowImage;

    void OpenGoToWorkConfirmModal();
    void OpenGoToWorkNotEducationModal();

 private:
    // The row's vacancy id, stored as Player::TMPVacancyId; 0 when the name holds none.
    int ReadVacancyId();
};
