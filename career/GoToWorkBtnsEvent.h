// The take-job popup's confirm button: makes the employment record from the vacancy and keeps it
// whatever the server answers; the server's confirmation is tracked by "Go_to_Work_In_Server".
#pragma once

#include <optional>

#include "core/models/ResponseVacanciesDataModel.h"
#include "core/models/UserHRRecordsModel.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Task.h"

class OpenPopupAnimation;
class IFooterActivityBlock;

class GoToWorkBtnsEvent : public lp::Component {
 public:
    static constexpr const char* GO_TO_WORK_DEBUG_LOG = "Работа: ";
    static constexpr const char* LEARN_GO_TO_JOB_STEP = "Step_LearnModalGoToJob";

    lp::Ref<OpenPopupAnimation> _goToWorkConfirmModal;
    lp::Ref<IFooterActivityBlock> _footerActivityBlock;
    // The vacancy the popup was last opened for (0: none, then Player::TMPVacancyId is taken).
    // Another row tapped meanwhile (the not-educated popup's row) moves Player::TMPVacancyId, but
    // the confirmation hires what it shows.
    int _openedVacancyId = 0;

    void Start() override;
    // Takes the job of the vacancy the popup was opened for, when its education is done or not
    // needed; started without waiting.
    void GoToWork();
    lp::Task<void> GoToWorkAsync();

    // The employment record the hiring makes from a vacancy.
    static UserHRRecordsModel::Data RenderVacancyData(const ResponseVacanciesDataModel::Data& vacancy);

 private:
    // Keeps the job on the device: the stored record, the slot, the economy's totals.
    static void StoreJob(const UserHRRecordsModel::Data& record);
    // Closes the popup, opens the job panel (not in the tutorial's take-a-job step), snackbar.
    void ShowHired();

    lp::Ref<lp::GameObject> _snackbar;
};
