/*
 * Ends the player's employment in two stages: a request to the server, then the removal of the job
 * on the device. DismissalEmployee guards the call and starts the Dismiss routine, which calls
 * RemoveLocalVacancy only for an answer that permits it and shows the outcome in a snackbar.
 * Nothing is queued, so after a failure the player has to press again.
 */
#include "career/DECButtonsEvent.h"

#include <exception>

#include "career/JobPanelKit.h"
#include "core/GoToWorkServerMethod.h"
#include "core/HttpClient.h"
#include "core/IFooterActivityBlock.h"
#include "core/OpenPopupAnimation.h"
#include "core/PlayerPrefsSafe.h"
#include "core/Server.h"
#include "core/SliderPanel.h"
#include "core/models/ResponseStatusModel.h"
#include "platform/scene/Objects.h"
#include "platform/services/Log.h"
#include "player/AssetCalculation.h"
#include "player/JobDictionary.h"
#include "player/JobQualificationManager.h"
#include "player/Player.h"
#include "player/PlayerConst.h"
#include "player/SaveWorkStruct.h"

void DECButtonsEvent::Start() {
    _uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
    _snackbar = lp::FindObject("SnackbarCanvas");
}

void DECButtonsEvent::DismissalEmployee() {
    // The id is read here and passed by value, because RemoveLocalVacancy sets the shared field to
    // 0 before the last log lines and messages are done.
    const int vacancyId = Player::Instance().TMPVacancyId;
    if (!Server::Instance().IsConnectToServer || _isSending) return;
    // Called before its popup was ever shown (the developer tools), it has not started yet.
    if (_uid.empty()) _uid = PlayerPrefsSafe::GetString(PlayerConst::PLAYER_UID);
    StartRoutine(Dismiss(vacancyId));
}

lp::Routine DECButtonsEvent::Dismiss(int vacancyId) {
    // Blocks a second request while this one waits. It is cleared on both the error path and the
    // answer path, otherwise the button would stay dead after one failure.
    _isSending = true;
    int status = 0;
    try {
        const ResponseStatusModel answer = co_await HttpClient().DismissalEmployeeAsync(_uid, vacancyId);
        status = answer.status;
    } catch (const std::exception& error) {
        _isSending = false;
        Server::Instance().ShowMessageError(error.what());
        co_return;
    }
    _isSending = false;
    // Status -10 is handled like success, so the device also drops a job the server does not hold.
    if (status == 1 || status == -10) {
        lp::Log::Info("Успешное увольнение с вакансии: " + std::to_string(vacancyId));
        RemoveLocalVacancy();
        jobkit::OpenSnackbar(_snackbar, "success_dismissal_employee");
    } else if (status == -1) {
        jobkit::OpenSnackbar(_snackbar, "query_error", "ExceptionError");
    } else if (status == 0) {
        jobkit::OpenSnackbar(_snackbar, "err_dismissal_employee");
    }
}

void DECButtonsEvent::RemoveLocalVacancy() {
    // An exception in any step skips the steps after it, and is logged instead of reaching the
    // routine.
    try {
        SaveWorkStruct::DelData();
        PlayerPrefsSafe::DeleteKey(PlayerConst::PLAYER_TYPE_WORKING);
        PlayerPrefsSafe::SetInt(GoToWorkServerMethod::GO_TO_WORK_IN_SERVER, 0);
        JobDictionary::Instance().ChangesUserHRRecordsData(std::nullopt, 0);
        // The next job starts from its own first step.
        JobQualificationManager::SetQualificationStepLadder(0);
        if (_jobPanelSwiperWrapper) _jobPanelSwiperWrapper->ClosePanel();
        if (_dismissalEmployeeConfirmModal) _dismissalEmployeeConfirmModal->Close(0.5f);
        if (_footerActivityBlock) _footerActivityBlock->OpenVacanciesPanel();
        Player::Instance().TMPVacancyId = 0;
    } catch (const std::exception& error) {
        lp::Log::Error(std::string("Ошибка в RemoveLocalVacancy при увольнении с работы: ") + error.what());
    }
    // Stands outside the try block, so the totals are recalculated even when a step above has
    // failed.
    if (AssetCalculation* economy = AssetCalculation::Instance()) economy->UpdateActiveTotalCalculateRes();
}
